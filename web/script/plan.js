// The plan to wind, at the head of the results, as the module decides it
// (the view's winding_plan): for the builder's converter and the point it
// is for (the builder's frequency when one is typed, else 50 kHz), each
// winding's whole turns, its conductor and, with the core's room known, its
// layers; then the checks of that plan: the flux density, the build and
// the rise. The only "wind" on the page: the other parts name whole turns
// without it. Nothing here decides anything: it puts the plan into words.
//
// #plan carries data-point-khz (and data-frequency, as shown); #plan_rule
// the rule it follows (showPlanRule). #plan_windings:
// one li a winding, data-winding (primary, secondary, further), data-number
// (0 the primary, 1 the answers' secondary, 2–5 the further ones),
// data-turns (of one half when there are two), data-halves ("2"),
// data-wire-mm, data-strands and data-layers ("2+2" for a split winding).
// #plan_checks: one li a check, data-check (flux, build, rise, core,
// material: a core whose loss the page does not know),
// data-verdict and data-value (T at the highest input and the narrowest
// section, mm of the build, K of the rise); the build's data-reason when
// it does not fit.

// The select of a winding's conductor, by the page's number.
const conductorSelect = (number) =>
  byId(number === 0 ? "primary_conductor" : number === 1 ? "secondary_conductor" : `secondary_conductor_${number}`);

// A conductor as the plan words it: copper foil, one wire or strands side
// by side.
function planConductor(winding) {
  const t = words();
  if (winding.conductors === 0) {
    return "";
  }
  if (winding.foil) {
    return fillIn(t.plan_foil, { thickness: winding.conductor.text, width: winding.foil.width.text });
  }
  return winding.conductors > 1
    ? fillIn(t.plan_strands, { count: String(winding.conductors), wire: winding.conductor.text })
    : fillIn(t.plan_wire, { wire: winding.conductor.text });
}

// `ring`: the core is a ring, which is why foil would be refused; else it
// is the triple-insulated secondary.
// `set`: what the push-pull's feedback holds the first secondary's output
// at (its voltage above is the winding's, at the lowest input).
function planWindingText(winding, mismatch, ring, set = null) {
  const t = words();
  const halves = winding.halves === 2;
  const turns = halves ? fillIn(t.plan_turns_halves, { turns: String(winding.turns) })
    : fillIn(winding.turns === 1 ? t.plan_turn : t.plan_turns, { turns: String(winding.turns) });
  const parts = [turns + (mismatch ? t.wound_for_typed : "")];
  if (winding.split.length === 2) {
    parts.push(fillIn(t.plan_split, { halves: winding.split.join(`${nbsp}+${nbsp}`) }));
  }
  const conductor = planConductor(winding);
  if (conductor) {
    const eachHalf = winding.winding === "primary" ? t.plan_each_half_primary : t.plan_each_half;
    parts.push((halves ? eachHalf : "") + conductor);
  }
  if (winding.layers.length > 0) {
    parts.push(fillIn(t.plan_layers, { layers: winding.layers.join(`${nbsp}+${nbsp}`) }));
  }
  if (winding.voltage) {
    parts.push(fillIn(t.plan_voltage, { voltage: winding.voltage.text, difference: winding.difference }));
  }
  if (set && winding.number === 1) {
    parts.push(fillIn(t.plan_set, { set: set.text }));
  }
  const which = { primary: "plan_primary", secondary: "plan_secondary", further: "plan_further" }[winding.winding];
  const refused = winding.foil_refused ? " " + t[ring ? "plan_foil_refused_ring" : "plan_foil_refused_tiw"] : "";
  return fillIn(t[which], { number: String(winding.number), plan: parts.join(", ") }) + refused;
}

// Many strands side by side: the plan offers foil, with a button that
// chooses it for that winding.
function foilOffer(winding) {
  const offer = document.createElement("span");
  offer.className = "foil-offer";
  offer.textContent = " " + fillIn(words().plan_foil_offered, { count: String(winding.conductors) }) + " ";
  const button = document.createElement("button");
  button.type = "button";
  button.className = "use-foil";
  button.dataset.number = String(winding.number);
  button.textContent = words().use_foil;
  button.addEventListener("click", () => {
    conductorSelect(winding.number).value = "foil";
    changed();
  });
  offer.append(button);
  return offer;
}

// A check of the plan in words.
function planCheckText(check) {
  const t = words();
  if (check.check === "flux") {
    // High for the first pulse alone, without a soft start: said as such.
    const verdict = check.high_by_start ? fillIn(t.plan_flux_high_start, { start: check.start.text }) : t[`plan_flux_${check.verdict}`];
    return fillIn(t.plan_flux, { flux: check.flux.text, where: t[check.ring ? "flux_where_ring" : "flux_where_min_area"],
                                 min: check.min_area.text, highest: check.highest_input.text,
                                 high: check.value.text, verdict });
  }
  if (check.check === "build") {
    if (check.reason === "turn_wider_than_layer" || check.reason === "no_room") {
      return t[`plan_build_${check.reason}`];
    }
    return fillIn(t.plan_build, { height: check.value.text, room: check.room.text,
                                  verdict: t[`plan_build_${check.verdict}`] });
  }
  return fillIn(t.plan_rise, { rise: check.value.text, verdict: t[`plan_rise_${check.verdict}`] });
}

// The rule the plan follows; under the calculator's, what the least-loss
// design would wind instead, with a button that takes it. #plan_rule
// carries data-rule, and data-least-turns and data-least-rise (K) when the
// least-loss design is offered.
function showPlanRule(view, plan) {
  const t = words();
  const line = byId("plan_rule");
  line.replaceChildren();
  Object.assign(line.dataset, { rule: plan.rule, leastTurns: "", leastRise: "" });
  let text = "";
  if (plan.rule === "least_loss") {
    text = t.plan_rule_least_loss;
  } else if (plan.least_loss_missed) {
    text = view.core ? t.plan_rule_missed : t.plan_rule_needs_core;
  } else if (plan.least_loss) {
    const least = plan.least_loss;
    const rise = plan.checks.find((c) => c.check === "rise");
    text = fillIn(rise ? t.plan_rule_calculator_better : t.plan_rule_calculator_other, {
      turns: advisedTurns(least.turns, least.halves), flux: least.flux_density.text, rise: least.rise.text,
      now: rise ? rise.value.text : "" });
    Object.assign(line.dataset, { leastTurns: String(least.turns), leastRise: least.rise.value });
  }
  line.hidden = text === "";
  line.append(text);
  if (plan.rule === "calculator" && plan.least_loss) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "use-least-loss";
    button.textContent = t.use_least_loss;
    button.addEventListener("click", () => {
      byId("turns_rule").value = "least_loss";
      changed();
    });
    line.append(" ", button);
  }
}

function showWindingPlan(view) {
  const windingsList = byId("plan_windings");
  const checksList = byId("plan_checks");
  windingsList.replaceChildren();
  checksList.replaceChildren();
  hideAll(["plan_missing"]);
  const plan = view.winding_plan;
  byId("plan").hidden = !plan;
  if (!plan) {
    return;
  }
  const kind = view.converter ? view.converter.kind : "half_bridge";
  byId("plan_heading").textContent = fillIn(words().plan_heading, {
    converter: words().converter_names[kind], frequency: plan.point_khz.text });
  Object.assign(byId("plan").dataset, { frequency: plan.point_khz.text, pointKhz: plan.point_khz.value });
  if (!plan.planned) {
    showText("plan_missing", words().no_plan);
    byId("plan_checks_heading").hidden = true;
    byId("plan_rule").hidden = true;
    return;
  }
  showPlanRule(view, plan);
  windingsList.append(...plan.windings.map((w) => {
    const ring = Boolean(view.flux_density && view.flux_density.ring);
    const set = view.rails && view.rails.regulated && view.rails.outputs[0].held ? view.rails.outputs[0].set : null;
    const item = listItem(planWindingText(w, view.core_mismatch, ring, set), {
      winding: w.winding, number: String(w.number), turns: String(w.turns), halves: w.halves === 2 ? "2" : "",
      wireMm: w.conductors > 0 ? w.conductor.value : "", strands: w.conductors > 0 ? String(w.conductors) : "",
      layers: w.layers.join("+"), conductor: w.foil ? "foil" : "wire", foilWidthMm: w.foil ? w.foil.width.value : "",
      foilOffered: w.foil_offered ? "true" : "", foilRefused: w.foil_refused ? "true" : "" });
    if (w.foil_offered) {
      item.append(foilOffer(w));
    }
    return item;
  }));
  const items = plan.checks.map((c) => listItem(planCheckText(c), {
    check: c.check, verdict: c.verdict, value: c.value.value, reason: c.reason || "" }));
  if (plan.needs_core) {
    items.push(listItem(words().plan_needs_core, { check: "core" }));
  }
  if (plan.core_loss_understated) {
    items.push(listItem(words().plan_material, { check: "material" }));
  }
  checksList.append(...items);
  byId("plan_checks_heading").hidden = items.length === 0;
}
