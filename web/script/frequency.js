// The builder's switching frequency: under the results, which stay those
// for 50 kHz, the flux density, the turns and their whole turns, and the
// strands for the frequency typed, with the losses and the rise at it once
// the core is known.
function showFrequency(view) {
  const at = view.frequency;
  hideAll(["frequency_flux_density", "frequency_primary_turns", "frequency_secondary_turns",
           "frequency_wound_voltage", "frequency_further", "frequency_wound_flux", "frequency_strand", "frequency_needs_core",
           "frequency_temperature_rise"]);
  byId("frequency_results").hidden = !at;
  if (!at) {
    return;
  }
  const frequency = at.switching_frequency.text;
  byId("frequency_heading").textContent = fillIn(words().frequency_heading, { frequency });
  const flux = at.frequency_flux_density;
  showText("frequency_flux_density", fillIn(words().frequency_flux_density, { flux: flux.text }),
           { value: flux.value });
  // Why this flux density: on the screen, not on paper.
  const note = document.createElement("span");
  note.className = "explanation";
  note.textContent = words().frequency_flux_density_note;
  byId("frequency_flux_density").append(note);
  // A centre-tapped secondary: each half's turns and strands.
  const halves = view.halves ? "_halves" : "";
  [["primary", ""], ["secondary", halves]].forEach(([side, variant]) => {
    const count = at[`${side}_turns`];
    const wound = at.plan ? at.plan[`${side}_turns_wound`] : null;
    const wind = wound === null ? ""
      : fillIn(words().frequency_wind, { turns: wound }) + (view.core_mismatch ? words().wound_for_typed : "");
    const outside = count.outside_range ? ` ${words().outside_range}` : "";
    showText(`frequency_${side}_turns`,
             fillIn(words()[`frequency_${side}_turns${variant}`], { count: count.text, wind }) + outside,
             wound === null ? {} : { value: String(wound) });
  });
  if (at.plan) {
    const { wound_voltage: voltage, difference } = at.plan;
    showText("frequency_wound_voltage", fillIn(words().frequency_wound_voltage, { voltage: voltage.text, difference }),
             { value: voltage.value });
  }
  if (at.plan && at.plan.further.length > 0) {
    const windings = at.plan.further.map((w) => fillIn(words().frequency_further_winding, {
      number: w.number, turns: w.turns, voltage: w.voltage.text, difference: w.difference,
      strands: w.strands > 0 ? String(w.strands) : words().frequency_strands_too_many,
      strand: at.frequency_strand.text }));
    showText("frequency_further", fillIn(words().frequency_further, { frequency, windings: windings.join("; ") }));
  }
  if (at.flux_density) {
    showFlux("frequency_wound_flux", at.flux_density, frequency, Boolean(view.converter && !view.converter.mains));
  }
  const strand = at.frequency_strand;
  const strands = (count) => (count > 0 ? String(count) : words().frequency_strands_too_many);
  showText("frequency_strand",
           fillIn(words()[`frequency_strand${halves}`], {
             delta: at.skin_depth.text, size: strand.text, primary: strands(strand.primary_count),
             secondary: strands(strand.secondary_count) }),
           { value: strand.value, delta: at.skin_depth.value, primaryCount: String(strand.primary_count),
             secondaryCount: String(strand.secondary_count) });
  const heat = at.heating;
  if (heat) {
    showText("frequency_temperature_rise",
             fillIn(words()[riseKey("frequency_rise", heat, at.flux_density)], {
               primary: heat.primary_copper_loss.text, secondary: heat.secondary_copper_loss.text,
               core: heat.core_loss.text, rise: heat.temperature_rise.text,
               further: heat.further.length > 0
                 ? fillIn(words().frequency_rise_further,
                          { losses: heat.further.map((w) => `${w.copper_loss.text}${nbsp}W`).join(", ") })
                 : "" }),
             { value: heat.temperature_rise.value, verdict: heat.verdict,
               primaryLoss: heat.primary_copper_loss.value, secondaryLoss: heat.secondary_copper_loss.value,
               coreLoss: heat.core_loss.value,
               current: windingCurrents([{ current: heat.primary_current }, { current: heat.secondary_current },
                                         ...heat.further]) });
  } else {
    showText("frequency_needs_core", words().frequency_needs_core);
  }
  byId("frequency_source").textContent = fillIn(words().frequency_source, { frequency });
}
