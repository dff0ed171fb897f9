// The plan to wind, at the head of the results: for the builder's converter
// and frequency (50 kHz when none is typed), each winding's whole turns, its
// wire or strands and, with the core's room known, its layers; then the
// checks of that plan: the flux density, the build and the rise. The only
// "wind" on the page: the other parts name whole turns without it.
//
// #plan_windings: one li a winding, data-winding (primary, secondary,
// further), data-number (0 the primary, 1 the answers' secondary, 2–5 the
// further ones), data-turns (of one half when there are two), data-halves
// ("2"), data-wire-mm, data-strands and data-layers ("2+2" for a split
// winding). #plan_checks: one li a check, data-check (flux, build, rise) and
// data-verdict as the parts below give it.

// The point the plan is for: the builder's frequency when one is typed.
function planPoint(view) {
  const at = view.frequency;
  if (at) {
    return { frequency: at.switching_frequency.text, plan: at.plan, build: at.build, flux: at.flux_density,
             heat: at.heating, strand: at.frequency_strand };
  }
  return { frequency: "50", plan: view.plan, build: view.build, flux: view.flux_density, heat: view.heating,
           strand: null };
}

// A wire as the plan words it: one standard size or strands side by side.
const planWire = (size, count = 1) => (count > 1
  ? fillIn(words().plan_strands, { count: String(count), wire: size })
  : fillIn(words().plan_wire, { wire: size }));

// "drut 0,670 mm" from a standard wire of the view (null: none in the series).
function standardWire(wire) {
  if (!wire || wire.metric_count === 0) {
    return null;
  }
  return { text: planWire(wire.metric_text, wire.metric_count), value: wire.metric,
           strands: wire.metric_count };
}

// Each winding of the plan, in the order they are named: what the build
// winds for it (its first step's wire, every step's layers), else the
// frequency's strands of 2δ, else the standard wire at 5 A/mm².
function planWindings(view, point) {
  const halvesOf = (arrangement) => arrangement === "centre_tap" || arrangement === "symmetric";
  const windings = [{ winding: "primary", number: 0, turns: point.plan.primary_turns_wound,
                      halves: view.converter && view.converter.primary_halves === 2 },
                    { winding: "secondary", number: 1, turns: point.plan.secondary_turns_wound, halves: !!view.halves,
                      voltage: point.plan.wound_voltage, difference: point.plan.difference }];
  point.plan.further.forEach((w, i) => {
    const typed = view.further.windings[i];
    windings.push({ winding: "further", number: w.number, turns: w.turns, halves: halvesOf(typed.arrangement),
                    typed, strands: w.strands, voltage: w.voltage, difference: w.difference });
  });
  return windings.map((w) => {
    const steps = point.build
      ? point.build.steps.filter((s) => s.kind === "winding" && s.number === w.number) : [];
    let wire = null;
    if (steps.length > 0) {
      wire = { text: planWire(steps[0].wire.text, steps[0].strands), value: steps[0].wire.value,
               strands: steps[0].strands };
    } else if (point.strand) {
      const count = w.winding === "primary" ? point.strand.primary_count
        : w.winding === "secondary" ? point.strand.secondary_count : w.strands;
      wire = count > 0 ? { text: planWire(point.strand.text, count), value: point.strand.value, strands: count }
        : null;
    } else if (w.winding === "primary") {
      const converter = view.converter;
      wire = standardWire(converter && converter.primary_wire ? converter.primary_wire.standard
        : view.wires.primary_wire_standard);
    } else if (w.winding === "secondary") {
      wire = standardWire(view.halves ? view.halves.secondary_half_wire_standard : view.wires.secondary_wire_standard);
    } else {
      wire = standardWire(w.typed.wire_standard);
    }
    const split = steps.length === 2 && steps[0].winding === "primary_half" ? steps.map((s) => String(s.turns)) : [];
    return { ...w, wire, layers: steps.map((s) => String(s.layers)), split };
  });
}

function planWindingText(w, mismatch) {
  const t = words();
  const turns = w.halves ? fillIn(t.plan_turns_halves, { turns: String(w.turns) })
    : fillIn(w.turns === 1 ? t.plan_turn : t.plan_turns, { turns: String(w.turns) });
  const parts = [turns + (mismatch ? t.wound_for_typed : "")];
  // A primary split around the secondaries: its two halves.
  if (w.split.length === 2) {
    parts.push(fillIn(t.plan_split, { halves: w.split.join(" + ") }));
  }
  if (w.wire) {
    const eachHalf = w.winding === "primary" ? t.plan_each_half_primary : t.plan_each_half;
    parts.push((w.halves ? eachHalf : "") + w.wire.text);
  }
  if (w.layers.length > 0) {
    parts.push(fillIn(t.plan_layers, { layers: w.layers.join(" + ") }));
  }
  if (w.voltage) {
    parts.push(fillIn(t.plan_voltage, { voltage: w.voltage.text, difference: w.difference }));
  }
  const which = { primary: "plan_primary", secondary: "plan_secondary", further: "plan_further" }[w.winding];
  return fillIn(t[which], { number: String(w.number), plan: parts.join(", ") });
}

// The checks of the plan, each with its verdict.
function planChecks(view, point) {
  const t = words();
  const checks = [];
  if (point.flux) {
    const highest = view.converter ? view.converter.highest_input.text : "253";
    const where = t[point.flux.ring ? "flux_where_ring" : "flux_where_min_area"];
    checks.push({ check: "flux", verdict: point.flux.verdict,
                  text: fillIn(t.plan_flux, { flux: point.flux.text, where, min: point.flux.min_area.text, highest,
                                              high: point.flux.high_line.text,
                                              verdict: t[`plan_flux_${point.flux.verdict}`] }) });
  }
  if (point.build) {
    checks.push({ check: "build", verdict: point.build.verdict,
                  text: fillIn(t.plan_build, { height: point.build.height.text, room: point.build.bobbin_height.text,
                                               verdict: t[`plan_build_${point.build.verdict}`] }) });
  }
  const saturates = point.flux && point.flux.verdict === "saturates";
  if (point.heat && !saturates) {
    checks.push({ check: "rise", verdict: point.heat.verdict,
                  text: fillIn(t.plan_rise, { rise: point.heat.temperature_rise.text,
                                              verdict: t[`plan_rise_${point.heat.verdict}`] }) });
  }
  if (!point.heat) {
    checks.push({ check: "core", verdict: "", text: t.plan_needs_core });
  }
  return checks;
}

function showWindingPlan(view) {
  const windingsList = byId("plan_windings");
  const checksList = byId("plan_checks");
  windingsList.replaceChildren();
  checksList.replaceChildren();
  hideAll(["plan_missing"]);
  byId("plan").hidden = !view.results;
  if (!view.results) {
    return;
  }
  const point = planPoint(view);
  const kind = view.converter ? view.converter.kind : "half_bridge";
  byId("plan_heading").textContent = fillIn(words().plan_heading, {
    converter: words().converter_names[kind], frequency: point.frequency });
  byId("plan").dataset.frequency = point.frequency;
  if (!point.plan) {
    showText("plan_missing", words().no_plan);
    byId("plan_checks_heading").hidden = true;
    return;
  }
  windingsList.append(...planWindings(view, point).map((w) => listItem(planWindingText(w, view.core_mismatch), {
    winding: w.winding, number: String(w.number), turns: String(w.turns), halves: w.halves ? "2" : "",
    wireMm: w.wire ? w.wire.value : "", strands: w.wire ? String(w.wire.strands) : "",
    layers: w.layers.join("+") })));
  const checks = planChecks(view, point);
  checksList.append(...checks.map((c) => listItem(c.text, { check: c.check, verdict: c.verdict })));
  byId("plan_checks_heading").hidden = checks.length === 0;
}
