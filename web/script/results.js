// The results: the four numbers with their notes, the standard wire and the
// strands under each diameter, their whole turns, a centre-tapped
// secondary's halves, the windings' share of the core's window, and whether
// it will run cool. Every number comes from the view as text, in the page's
// notation already; this only puts it into words.

function showNumbers(results) {
  Object.entries(results).forEach(([id, result]) => {
    const element = byId(id);
    const note = byId(id + "_note");
    if (!result) {
      element.removeAttribute("data-value");
      element.textContent = "—";
      note.hidden = true;
      return;
    }
    element.dataset.value = result.value;
    element.textContent = result.text + nbsp + words().units[element.dataset.unit];
    note.textContent = result.outside_range ? words().outside_range : "";
    note.hidden = !result.outside_range;
  });
}

// "drut nawojowy 0,400 mm (AWG 26)", with data-value="0.400" and
// data-awg="26" when a single wire fits; above the IEC series, "drut
// nawojowy 2 × 5,000 mm równolegle (AWG 2; szereg IEC kończy się na
// 5,000 mm)".
function showWire(id, wire) {
  hideAll([id]);
  if (wire.metric_count === 0 && wire.awg_count === 0) {
    return;
  }
  const element = byId(id);
  const size = `${wire.metric_text}${nbsp}mm`;
  let shown = words().wire_standard;
  if (wire.metric_count === 1) {
    element.dataset.value = wire.metric;
    shown += ` ${size}`;
  } else if (wire.metric_count > 1) {
    shown += ` ${wire.metric_count} × ${size} ${words().wire_parallel}`;
  }
  const notes = [];
  if (wire.awg_count === 1) {
    element.dataset.awg = wire.awg;
    notes.push(`AWG${nbsp}${wire.awg}` + (wire.awg_thinnest ? `, ${words().wire_awg_thinnest}` : ""));
  } else if (wire.awg_count > 1) {
    notes.push(`${wire.awg_count} × AWG${nbsp}${wire.awg} ${words().wire_parallel}`);
  }
  if (wire.metric_count > 1) {
    notes.push(`${words().wire_no_single} ${size}`);
  }
  element.textContent = notes.length > 0 ? `${shown} (${notes.join("; ")})` : shown;
  element.hidden = false;
}

// "lub 7 × 0,560 mm równolegle (6 × AWG 23): …"
const strandsText = (strands) => fillIn(words().wire_strands, {
  count: strands.count, size: strands.text, awg_count: strands.awg_count, awg: strands.awg });

// The strands' text, with data-count="7", data-value="0.560",
// data-awg-count="6" and data-awg="23".
function showStrands(id, strands) {
  hideAll([id]);
  if (!strands) {
    return;
  }
  const element = byId(id);
  Object.assign(element.dataset, { count: String(strands.count), value: strands.value,
                                   awgCount: String(strands.awg_count), awg: strands.awg });
  element.textContent = strandsText(strands);
  element.hidden = false;
}

// The whole turns to wind and the voltage they give, or why there are none;
// marked as for the typed cross-section when the chosen core's differs.
function showPlan(plan, mismatch) {
  const turnIds = ["primary_turns_wound", "secondary_turns_wound"];
  hideAll([...turnIds, "wound_voltage"]);
  if (!plan) {
    byId("primary_turns_wound").textContent = words().no_plan;
    byId("primary_turns_wound").hidden = false;
    return;
  }
  turnIds.forEach((id) => {
    const turns = plan[id];
    byId(id).dataset.value = String(turns);
    byId(id).textContent = fillIn(turns === 1 ? words().wound_turn : words().wound_turns, { turns }) +
      (mismatch ? words().wound_for_typed : "");
    byId(id).hidden = false;
  });
  const voltage = byId("wound_voltage");
  voltage.dataset.value = plan.wound_voltage.value;
  // Its verdict (data-verdict: ok within 2 %, off within 5 %, far beyond).
  voltage.dataset.verdict = plan.verdict;
  voltage.textContent = fillIn(words().wound_voltage,
                               { voltage: plan.wound_voltage.text, difference: plan.difference }) +
    (plan.verdict === "far" ? words().wound_voltage_far : "");
  voltage.hidden = false;
}

// A centre-tapped secondary: the wire of each half (data-value in mm), its
// standard wire and strands, and the turns of both halves (data-value 2 × N₂).
function showHalves(halves) {
  const ids = ["secondary_half_wire_diameter", "secondary_turns_total"];
  hideAll(ids);
  byId("secondary_halves").hidden = !halves;
  if (!halves) {
    hideAll(["secondary_half_wire_standard", "secondary_half_wire_strands"]);
    return;
  }
  byId("secondary_halves_heading").textContent = words()[`secondary_halves_heading_${halves.arrangement}`];
  const diameter = halves.secondary_half_wire_diameter;
  showText("secondary_half_wire_diameter", fillIn(words().secondary_half_wire_diameter, { diameter: diameter.text }) +
           (diameter.outside_range ? ` (${words().outside_range})` : ""), { value: diameter.value });
  showWire("secondary_half_wire_standard", halves.secondary_half_wire_standard);
  showStrands("secondary_half_wire_strands", halves.secondary_half_wire_strands);
  const turns = halves.secondary_turns_total;
  if (turns !== null) {
    showText("secondary_turns_total",
             fillIn(turns === 2 ? words().secondary_turns_total_one : words().secondary_turns_total,
                    { turns: turns / 2, total: turns }), { value: String(turns) });
  }
  byId("secondary_halves_source").textContent = words()[`secondary_halves_source_${halves.arrangement}`];
}

// The windings' share of the window, its verdict (data-fits: yes, tight or
// no), and a word when the core typed is not the one measured.
function showFill(fill, view) {
  hideAll(["window_fill"]);
  if (!fill) {
    return;
  }
  const element = byId("window_fill");
  element.dataset.value = fill.value;
  element.dataset.fits = fill.fits;
  const verdict = { yes: "window_fill_fits", tight: "window_fill_tight", no: "window_fill_too_full" }[fill.fits];
  const windings = words()[view.further && view.further.windings.length > 0
    ? "window_fill_windings_all" : "window_fill_windings_both"];
  let shown = fillIn(words()[verdict], { share: fill.text, windings });
  if (fill.core_differs) {
    shown += " " + fillIn(words().window_fill_core_differs,
                          { typed: fill.core_area_typed.text, measured: view.core.core_area_from_size.text });
  }
  if (fill.area === "bobbin") {
    shown += " " + fillIn(words().window_fill_of_bobbin, { area: view.core.bobbin_area.text });
  }
  element.textContent = shown;
  element.hidden = false;
}

// The flux density the whole turns give on the core, where it is highest
// and at the highest mains, with its verdict (data-verdict: ok, high or
// saturates; a saturating core shown as an error).
// A battery converter's flux density is the same at every input (the PWM
// keeps the volt-seconds). Without a soft start, the first pulse's flux
// density (data-start) and whether it passes saturation.
function showFlux(id, flux, frequency, battery = false) {
  const t = words();
  const where = t[flux.ring ? "flux_where_ring" : "flux_where_min_area"];
  const start = flux.start
    ? fillIn(t[flux.start_saturates ? "flux_start_saturates" : "flux_start_ok"],
             { start: flux.start.text, high: flux.high_line.text })
    : "";
  showText(id, fillIn(t[battery ? "flux_density_battery" : "flux_density"], {
    flux: flux.text, frequency, where, min: flux.min_area.text, high: flux.high_line.text }) +
    t[`flux_verdict_${flux.verdict}`] + start,
  { value: flux.value, minArea: flux.min_area.value, highLine: flux.high_line.value, verdict: flux.verdict,
    ...(flux.start ? { start: flux.start.value } : {}) });
  // The limits behind the verdict: on the screen, not on paper.
  const reason = document.createElement("span");
  reason.className = "explanation";
  const limits = flux.limits === "high_permeability" ? "_high_permeability" : "";
  // Without a soft start the power ferrite's limit is the first pulse's.
  const byStart = flux.start && !limits && flux.verdict !== "saturates"
    ? (flux.verdict === "ok" || flux.high_by_start ? "_start" : "")
    : "";
  reason.textContent = t[`flux_reason_${flux.verdict}${limits}${byStart}`];
  byId(id).append(reason);
}

// The rise's words: a saturating core makes any estimate meaningless.
// A core whose material loses more than the law says (a test winding's)
// has a lower bound only.
function riseKey(prefix, heat, flux) {
  if (flux && flux.verdict === "saturates") {
    return `${prefix}_saturates`;
  }
  if (heat.core_loss_understated) {
    return `${prefix}_material`;
  }
  return `${prefix}_${heat.runaway ? "runaway" : heat.verdict}`;
}

// The warning at the top of the results: the typed cross-section is not
// the chosen core's, with a button that types the core's.
function showCoreMismatch(mismatch) {
  hideAll(["core_mismatch", "use_core_mismatch"]);
  if (!mismatch) {
    return;
  }
  showText("core_mismatch", fillIn(words().core_mismatch, { typed: mismatch.typed.text, core: mismatch.core.text }),
           { typed: mismatch.typed.value, core: mismatch.core.value });
  showText("use_core_mismatch", fillIn(words().use_core_mismatch, { answer: mismatch.answer }));
}

// Will it run cool: the flux density the whole turns give; with a core
// known, each winding's resistance and copper loss, the core's loss and the
// temperature rise (data-verdict: cool, warm or hot), and where it all
// comes from. Values in SI units in data-value.
function showHeating(view) {
  const ids = ["flux_density", "flux_notes", "heating_needs_core", "primary_resistance", "primary_copper_loss",
               "secondary_resistance", "secondary_copper_loss", "further_copper_loss", "magnetising_current", "core_loss",
               "temperature_rise", "heating_source"];
  hideAll(ids);
  byId("heating").hidden = !view.flux_density;
  if (!view.flux_density) {
    return;
  }
  const show = (id, value, text, data = {}) => showText(id, text, { value, ...data });
  const battery = Boolean(view.converter && !view.converter.mains);
  showFlux("flux_density", view.flux_density, view.flux_density.frequency.text, battery);
  const driver = words()[`flux_notes_${view.flux_density.driver}`];
  showText("flux_notes", view.flux_density.ring ? `${words().flux_notes_ring} ${driver}` : driver);
  const heat = view.heating;
  if (!heat) {
    byId("heating_needs_core").textContent = words().heating_needs_core;
    byId("heating_needs_core").hidden = false;
    return;
  }
  // A centre-tapped secondary: one half's resistance, both halves' loss.
  const halves = (side) => (side === "secondary" && view.halves ? "_halves" : "");
  ["primary", "secondary"].forEach((side) => {
    const resistance = heat[`${side}_resistance`];
    show(`${side}_resistance`, resistance.value,
         fillIn(words()[`${side}_resistance${halves(side)}`], { resistance: resistance.text }),
         { mlt: heat.mean_turn_length.value, copper: heat[`${side}_copper`].value });
    const loss = heat[`${side}_copper_loss`];
    const dc = heat[`${side}_dc_loss`];
    // Said only where the layers make a difference that shows.
    const atDc = dc.text === loss.text ? "" : fillIn(words().copper_loss_dc, { dc: dc.text });
    // The current as the rectifier draws it, beside the load's figure.
    const ratio = heat[`${side}_current_ratio`];
    const drawn = ratio.text === "1" ? "" : fillIn(words().copper_loss_drawn, {
      ratio: ratio.text, load: heat[`${side}_load_current`].text });
    show(`${side}_copper_loss`, loss.value,
         fillIn(words()[`copper_loss${halves(side)}`],
                { loss: loss.text, current: heat[`${side}_current`].text, drawn, dc: atDc }),
         { dc: dc.value, current: heat[`${side}_current`].value, ratio: ratio.value,
           loadCurrent: heat[`${side}_load_current`].value });
  });
  if (heat.further.length > 0) {
    showText("further_copper_loss", fillIn(words().further_copper_loss, { losses: furtherLosses(heat) }),
             { current: windingCurrents(heat.further) });
  }
  // Said when more than a few per cent of the load's current.
  if (heat.magnetising && heat.magnetising.said) {
    show("magnetising_current", heat.magnetising.current.value,
         fillIn(words().magnetising_current,
                { current: heat.magnetising.current.text, share: heat.magnetising.share.text }),
         { share: heat.magnetising.share.value });
  }
  // Past the maker's curves the loss is that at their end, a lower bound.
  const coreLoss = heat.runaway ? "core_loss_runaway" : "core_loss";
  show("core_loss", heat.core_loss.value,
       fillIn(words()[coreLoss], { loss: heat.core_loss.text, core: heat.core_temperature.text,
                                   factor: heat.loss_factor.text, loss100: heat.core_loss_100.text }),
       { k: heat.k, alpha: heat.alpha, beta: heat.beta, loss100: heat.core_loss_100.value,
         factor: heat.loss_factor.value });
  show("temperature_rise", heat.temperature_rise.value,
       fillIn(words()[riseKey("temperature_rise", heat, view.flux_density)],
              { rise: heat.temperature_rise.text, rth: heat.thermal_resistance.text,
                source: words()[`rth_${heat.rth_source}`], low: heat.rise_low.text, high: heat.rise_high.text,
                core: heat.core_temperature.text, ambient: heat.ambient.text }),
       { verdict: heat.verdict, rth: heat.thermal_resistance.value, rthSource: heat.rth_source,
         core: heat.core_temperature.value, ambient: heat.ambient.value, runaway: String(heat.runaway) });
  byId("heating_source").textContent = fillIn(words().heating_source, {
    mlt: heat.mean_turn_length.text, primary: heat.primary_copper.text, secondary: heat.secondary_copper.text,
    rth_source: words()[`rth_${heat.rth_source}_long`], ambient: heat.ambient.text });
  byId("heating_source").hidden = false;
}

// All the results of a view; without results, the status says whether to
// type or to correct.
const resultIds = [...document.querySelectorAll("#results dd > span[id]")].map((e) => e.id);
const wireIds = [...document.querySelectorAll("#results .wire-standard")].map((e) => e.id);
const strandIds = [...document.querySelectorAll("#results .wire-strands")].map((e) => e.id);

function showResults(view, messageShown) {
  if (!view.results) {
    byId("results_status").textContent = words()[messageShown ? "correct" : "waiting"];
    showNumbers(Object.fromEntries(resultIds.map((id) => [id, null])));
    hideAll([...wireIds, ...strandIds, "primary_turns_wound", "secondary_turns_wound", "wound_voltage"]);
    showHalves(null);
    showCoreMismatch(null);
    showFill(null, view);
    showHeating(view);
    return;
  }
  byId("results_status").textContent = words().ready;
  showNumbers(view.results);
  Object.entries(view.wires).forEach(([id, wire]) => showWire(id, wire));
  Object.entries(view.strands).forEach(([id, strands]) => showStrands(id, strands));
  showCoreMismatch(view.core_mismatch);
  showPlan(view.plan, view.core_mismatch);
  showHalves(view.halves);
  showFill(view.window_fill, view);
  showHeating(view);
}
