// The bench card: how to wind the transformer, step by step, at the plan's
// point (the builder's frequency when one is typed, else 50 kHz: the
// module's winding_plan), and whether the layers fit the bobbin. Each step
// is an li of #winding_steps with its figures in data attributes (mm,
// turns, F_R); #winding_build carries the verdict, its reason when it does
// not fit, and the heights; #bench_card data-point-khz, the plan's.
function showBench(view) {
  const plan = view.winding_plan;
  const at = plan && plan.at_frequency ? view.frequency : null;
  const build = at ? at.build : view.build;
  const card = byId("bench_card");
  const list = byId("winding_steps");
  card.hidden = !view.results || !plan || !build;
  list.replaceChildren();
  if (card.hidden) {
    return;
  }
  card.dataset.pointKhz = plan.point_khz.value;
  byId("bench_heading").textContent = fillIn(words().bench_heading, { frequency: plan.point_khz.text });
  const insulation = byId("insulation").value;
  const ring = view.flux_density && view.flux_density.ring;
  const battery = view.converter && !view.converter.mains;
  const warning = insulation === "none" ? (battery ? "insulation_none_battery" : "insulation_none_warning")
    : ring ? "insulation_ring_note" : "";
  if (warning) {
    showText("insulation_warning", words()[warning]);
  } else {
    byId("insulation_warning").hidden = true;
  }
  byId("winding_build").removeAttribute("data-reason");
  showText("winding_build", buildText(build, ring),
           { verdict: build.verdict, heightMm: build.height.value, bobbinHeightMm: build.bobbin_height.value,
             widthMm: build.width.value, ...(build.reason ? { reason: build.reason } : {}) });
  const rule = words()[at ? "bench_strand_rule_frequency" : "bench_strand_rule"];
  let primaryHalves = 0;
  const firstTape = new Map();  // layers -> the step that first wraps so many
  build.steps.forEach((step, index) => {
    const item = document.createElement("li");
    if (step.kind === "tape") {
      // Round a ring's winding; between a bobbin's flanges. On paper a
      // wrap said before is named by its step.
      const text = fillIn(words()[`step_tape_${step.layers === 1 ? 1 : 3}${ring ? "_ring" : ""}`],
                          { thickness: step.thickness.text });
      if (firstTape.has(step.layers)) {
        item.append(part("step-full", text),
                    part("step-again", fillIn(words().step_tape_again, { step: String(firstTape.get(step.layers)) })));
      } else {
        firstTape.set(step.layers, index + 1);
        item.textContent = text;
      }
      Object.assign(item.dataset, { kind: "tape", layers: String(step.layers), thicknessMm: step.thickness.value });
    } else {
      item.append(...windingStepText(step, step.winding === "primary_half" ? ++primaryHalves : 0, rule,
                                     build.steps.find((s) => s.kind === "tape"), ring));
      Object.assign(item.dataset, {
        kind: "winding", winding: step.winding, number: String(step.number), turns: String(step.turns),
        strands: String(step.strands),
        wireMm: step.wire.value, outerMm: step.outer.value, turnsPerLayer: String(step.turns_per_layer),
        layers: String(step.layers), marginMm: step.margin.value, acFactor: step.ac_factor.value,
        conductor: step.foil ? "foil" : "wire", foilWidthMm: step.foil ? step.foil.width.value : "" });
    }
    list.append(item);
  });
  byId("winding_source").textContent = fillIn(words().winding_source, { strand: rule }) +
    (build.interpolated ? " " + words().winding_source_interpolated : "");
}

// What to do at the bench for one winding: where it starts, the wire and
// how its strands lie, the layers, the margins, and its loss factor. The
// margins, the loss factor and the advice on thinner strands in spans of
// their own: a printout says the margins once and leaves the others to the
// screen.
function windingStepText(step, half, rule, tape, ring) {
  const w = words();
  // The first secondary is the answers'; the others by their number. Of
  // foil, a pair of halves lies foil over foil, not side by side.
  const halves = step.winding.endsWith("_halves");
  const foil = step.foil ? "_foil" : "";
  const further = step.number > 1 ? (halves ? "step_further_halves" : "step_further") : "";
  const which = (further || (step.winding === "primary_half" ? `step_primary_half_${half}` : `step_${step.winding}`)) +
    (halves ? foil : "");
  const wire = step.foil
    ? fillIn(w.step_foil, { thickness: step.wire.text, width: step.foil.width.text,
                            tape: tape ? tape.thickness.text : "" })
    : fillIn(w[(step.triple_insulated ? "step_wire_tiw" : "step_wire") + (step.strands > 1 ? "_strands" : "")],
             { wire: step.wire.text, outer: step.outer.text });
  const strands = step.strands > 1 ? fillIn(w.step_strands, { strands: String(step.strands), wire }) : wire;
  const layers = step.foil ? (halves ? "step_layers_foil_halves" : "step_layers_foil") : "step_layers";
  // Where the first half's end goes: through the margin, to a pin, or out
  // of a ring.
  const lead = w[ring ? "step_lead_ring" : Number(step.margin.value) > 0 ? "step_lead_margin" : "step_lead_pin"];
  let text = fillIn(w[which], { number: String(step.number), turns: String(step.turns), wire: strands, lead }) + " " +
    fillIn(w[layers], { layers: String(step.layers), per_layer: String(step.turns_per_layer) }) +
    (step.foil ? " " + w.step_foil_leads : "");
  const parts = [];
  if (Number(step.margin.value) > 0) {
    parts.push(part("step-margins", fillIn(w.step_margins, { margin: step.margin.text }) + " "));
  }
  // An auxiliary, wound on top of the primary's second half.
  if (step.on_top) {
    text += " " + w.step_auxiliary;
  }
  parts.push(text);
  // Its loss factor, for the screen: the sheet keeps what to do.
  parts.push(part("step-ac-factor", " " + fillIn(w.step_ac_factor, { factor: step.ac_factor.text })));
  // Thinner strands would lose less: say so, beside the plan's own rule.
  if (step.optimum_size.value && Number(step.optimum_size.value) < Number(step.wire.value)) {
    parts.push(part("step-optimum", " " + fillIn(w.step_optimum, { optimum: step.optimum.text,
                                                                   size: step.optimum_size.text, wire_rule: rule })));
  }
  return parts;
}

// The build against the room, or where the steps stop and why.
function buildText(build, ring) {
  const w = words();
  if (build.reason === "no_room") {
    return w.winding_build_no_room;
  }
  if (build.reason === "turn_wider_than_layer") {
    const stop = build.stopped;
    const which = stop.number === 0 ? w.stop_winding_primary
      : stop.number === 1 ? w.stop_winding_secondary : fillIn(w.stop_winding_further, { number: String(stop.number) });
    return fillIn(w[stop.strands > 1 ? "winding_stop_band" : "winding_stop_wire"], {
      winding: which, strands: String(stop.strands), wire: stop.wire.text, outer: stop.outer.text,
      band: stop.band.text, layer: stop.layer.text });
  }
  // Margins only with the mains' insulation: else the layer is the bobbin's breadth.
  const margins = build.steps.some((step) => step.margin && Number(step.margin.value) > 0);
  const width = ring ? "winding_width_ring" : margins ? "winding_width" : "winding_width_full";
  return fillIn(w[`winding_build_${build.verdict}`], { height: build.height.text, room: build.bobbin_height.text,
                                                      room_where: w[ring ? "build_room_ring" : "build_room_bobbin"] }) +
    " " + fillIn(w[width], { width: build.width.text });
}
