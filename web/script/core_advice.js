// "Which core?": the smallest standard cores on which the design works,
// each designed for its least loss, as the module tried them (the view's
// core_advice, made only while the list is open), each with its windings,
// flux density, build and rise and a button that chooses it with that
// design; below them the cores just too small, each with what stops it
// (#core_advice_near li: data-core, data-reason build | flux | rise,
// data-figure the % of the room, the T or the K); when none will do, what
// stops the largest.

// The text for a core's build: of the bobbin's height, or of a ring's hole.
const adviceRoom = (core) => words()[core.by_hand ? "core_advice_room_ring" : "core_advice_room_bobbin"];

// Why the largest core tried does not suit: each limit it fails, in words.
// `limit`: the flux density a core may have at the highest input (T).
function adviceReasons(core, limit) {
  const reasons = [];
  const say = (key, values = {}) => reasons.push(fillIn(words()["core_advice_reason_" + key], values));
  if (core.fits === "unknown") {
    say("build_unknown");
  } else if (core.build_reason === "turn_wider_than_layer") {
    say("build_band");  // the height is not what stops it
  } else if (core.fits !== "fits") {
    say("build_" + core.fits, { build: core.build.text, room: adviceRoom(core) });
  }
  if (core.flux === "unknown") {
    say("flux_unknown");
  } else if (core.flux !== "ok") {
    say("flux_" + core.flux, { flux: core.flux_high_line.text, limit: limit.text });
  }
  if (core.heat === "unknown") {
    say("heat_unknown");
  } else if (core.heat !== "cool") {
    say("heat", { rise: core.rise.text });
  }
  return reasons.join(words().core_advice_and);
}

// The standard core chosen from the list, with its cross-section typed and
// the turns of least loss: the figures the list showed for it.
function useAdvisedCore(core) {
  byId("core_shape").value = "standard";
  fillCoreList();
  byId("standard_core").value = core.core;
  byId("standard_core_name").value = "";
  byId("core_area").value = core.answer;
  byId("turns_rule").value = core.rule;
  touched.add("core_area");
  byId("core_help").open = true;  // where the chosen core is named
  showShape();
  changed();
  byId("core_area").focus();
}

// Whole turns, of one half where there are two: "37 zw.", "2 × 8 zw.".
const advisedTurns = (turns, halves) =>
  fillIn(words()[halves === 2 ? "core_advice_turns_halves" : "core_advice_turns"], { turns: String(turns) });

// A winding of an advised core: its whole turns and what it is wound of
// (its foil's thickness; the list has no foil widths).
function advisedWinding(winding, primary) {
  const t = words();
  const turns = advisedTurns(winding.turns, winding.halves);
  if (winding.conductors === 0) {
    return turns;
  }
  const conductor = winding.foil ? fillIn(t.core_advice_foil, { thickness: winding.conductor.text })
    : planConductor(winding);
  const each = winding.halves === 2 ? t[primary ? "plan_each_half_primary" : "plan_each_half"] : "";
  return `${turns}, ${each}${conductor}`;
}

function advisedCoreItem(core, chosen) {
  const item = document.createElement("li");
  Object.assign(item.dataset, {
    core: core.core,
    volume: core.volume.value,
    rise: core.rise.value,
    build: core.build.value,
    turns: String(core.turns),
    halves: core.primary.halves === 2 ? "2" : "",
    strands: String(core.primary.conductors),
    flux: core.flux_density ? core.flux_density.value : "",
    rule: core.rule,
  });
  const name = document.createElement("strong");
  name.textContent = core.core;
  const text = document.createElement("span");
  text.textContent = fillIn(words().core_advice_core, {
    by_hand: core.by_hand ? words().core_advice_by_hand : "",
    primary: advisedWinding(core.primary, true),
    secondary: advisedWinding(core.secondary, false),
    flux: core.flux_density ? core.flux_density.text : "",
    build: core.build.text,
    room: adviceRoom(core),
    rise: core.rise.text,
    volume: core.volume.text,
  }) + (core.rule === "calculator" ? words().core_advice_calculator_rule : "");
  item.append(name, text);
  if (chosen) {
    item.setAttribute("aria-current", "true");
    const mark = document.createElement("p");
    mark.className = "advice-chosen";
    mark.textContent = words().core_advice_chosen;
    item.append(mark);
    return item;
  }
  // The core's name for a screen reader: every button says "use this core".
  const button = document.createElement("button");
  button.type = "button";
  const hidden = document.createElement("span");
  hidden.className = "visually-hidden";
  hidden.textContent = " " + core.core;
  button.append(words().core_advice_use, hidden);
  button.addEventListener("click", () => useAdvisedCore(core));
  item.append(button);
  return item;
}

// The figure of the limit a near miss fails: the build's % of the room,
// the flux density at the highest input (T), the rise (K).
function nearFigure(core) {
  const figure = { build: core.build, flux: core.flux_high_line, rise: core.rise }[core.reason];
  return figure ? figure.value : "";
}

// The cores just too small, below the list, each with what stops it.
function showNearMisses(advice) {
  const near = advice.largest ? advice.near.slice(1) : advice.near;
  byId("core_advice_near").replaceChildren(...near.map((core) => {
    const item = document.createElement("li");
    Object.assign(item.dataset, { core: core.core, reason: core.reason, figure: nearFigure(core),
                                  volume: core.volume.value });
    item.textContent = fillIn(words().core_advice_near, {
      name: core.core, volume: core.volume.text, reasons: adviceReasons(core, advice.flux_limit) });
    return item;
  }));
  byId("core_advice_near").hidden = near.length === 0;
  byId("core_advice_near_heading").hidden = near.length === 0;
  byId("core_advice_rings").hidden = !advice.rings_left_out;
}

function showAdvice(advice, standard) {
  const status = byId("core_advice_status");
  const list = byId("core_advice");
  if (!advice) {
    return;  // closed: what it showed stays until it opens again
  }
  showNearMisses(advice);
  const family = byId("core_advice_family").value;
  const values = {
    family: family === "all" ? "" : fillIn(words().core_advice_family_of, { family }),
    frequency: advice.switching_frequency
      ? fillIn(words().core_advice_at_frequency, { frequency: advice.switching_frequency.text })
      : words().core_advice_at_50,
  };
  const chosenName = coreShape() === "standard" && standard ? standard.name : "";
  list.replaceChildren(...advice.cores.map((core) => advisedCoreItem(core, core.core === chosenName)));
  list.hidden = advice.cores.length === 0;
  if (!advice.answered) {
    status.textContent = words().core_advice_waiting;
  } else if (advice.further_too_much) {
    status.textContent = words().core_advice_further_too_much;
  } else if (advice.largest) {
    status.textContent = fillIn(words().core_advice_none, {
      ...values,
      name: advice.largest.core,
      volume: advice.largest.volume.text,
      reasons: adviceReasons(advice.largest, advice.flux_limit),
    });
  } else {
    status.textContent = fillIn(words().core_advice_found, values);
  }
}
