// Further secondaries: windings 2 to 5, each a block of fields shown with
// "add a winding" and hidden again with its remove button, and in the
// results each one's turns, voltage and wire on the primary they all share.
const furtherNumbers = [2, 3, 4, 5];
const furtherBlock = (number) => byId(`winding_${number}_fields`);
const furtherFieldIds = (number) => [`secondary_voltage_${number}`, `secondary_current_${number}`,
                                     `dc_output_voltage_${number}`];
const furtherChoiceIds = (number) => [`secondary_arrangement_${number}`, `secondary_conductor_${number}`,
                                      `regulator_${number}`];

// A block shows while anything in it is typed or chosen (a link, a value
// the browser kept) or once added; the add button while one is left.
function showFurtherFields() {
  furtherNumbers.forEach((number) => {
    const block = furtherBlock(number);
    const filled = furtherFieldIds(number).some((id) => byId(id).value !== "") ||
      furtherChoiceIds(number).some((id) => byId(id).selectedIndex > 0);
    if (filled) {
      block.hidden = false;
    }
  });
  byId("add_winding").hidden = furtherNumbers.every((number) => !furtherBlock(number).hidden);
}

function addWinding() {
  const number = furtherNumbers.find((n) => furtherBlock(n).hidden);
  if (number === undefined) {
    return;
  }
  furtherBlock(number).hidden = false;
  showFurtherFields();
  byId(`secondary_voltage_${number}`).focus();
}

// Removed: emptied, so that neither the module nor the link sees it.
function removeWinding(number) {
  furtherFieldIds(number).forEach((id) => {
    byId(id).value = "";
    touched.delete(id);
  });
  furtherChoiceIds(number).forEach((id) => { byId(id).selectedIndex = 0; });
  furtherBlock(number).hidden = true;
  showFurtherFields();
  byId("add_winding").focus();
}

// Each further winding in the results: its name with its output and
// current, its whole turns (data-value), the voltage they give (data-value
// in V) and its wire (data-value: the standard size in mm, data-diameter:
// the diameter at 5 A/mm²).
function showFurther(view) {
  const further = view.results ? view.further : null;
  byId("further_results").hidden = !further;
  furtherNumbers.forEach((number) => {
    hideAll([`winding_${number}_turns`, `winding_${number}_voltage`, `winding_${number}_wire`]);
    byId(`winding_${number}`).hidden = true;
  });
  if (!further) {
    return;
  }
  showText("first_output", fillIn(words().first_output, { output: further.first_output.text }),
           { value: further.first_output.value });
  const planned = view.plan ? view.plan.further : [];
  further.windings.forEach((winding) => {
    const id = `winding_${winding.number}`;
    byId(id).hidden = false;
    byId(`${id}_name`).textContent = fillIn(words().further_name, {
      number: winding.number, arrangement: words()[`further_arrangement_${winding.arrangement}`],
      output: winding.output.text, current: winding.current.text,
      each: winding.arrangement === "single" ? "" : words().further_each_half });
    const plan = planned.find((p) => p.number === winding.number);
    if (plan) {
      const halves = winding.arrangement !== "single";
      showText(`${id}_turns`, fillIn(words()[halves ? "further_turns_halves" : "wound_turns"], { turns: plan.turns }) +
               (view.core_mismatch ? words().wound_for_typed : ""), { value: String(plan.turns) });
      showText(`${id}_voltage`, fillIn(words().wound_voltage, { voltage: plan.voltage.text, difference: plan.difference }) +
               (plan.verdict === "far" ? words().wound_voltage_far : ""), { value: plan.voltage.value, verdict: plan.verdict });
    }
    showWire(`${id}_wire`, winding.wire_standard);
    const wire = byId(`${id}_wire`);
    wire.dataset.diameter = winding.wire_diameter.value;
    wire.textContent += ", " + fillIn(words().further_wire_diameter, { diameter: winding.wire_diameter.text });
    if (winding.wire_strands) {
      wire.textContent += "; " + strandsText(winding.wire_strands);
    }
  });
  byId("further_source").textContent = words().further_source;
}

// Each further winding's DC output aid, in its block: the winding voltage
// that gives its DC output (a regulator's input with its headroom) at full
// load and the lowest input (#further_aid_N, data-value in V, data-target),
// with a button that types it.
function showFurtherAids(view) {
  if (!changedSinceShown("further aids", view.further_aids, Boolean(view.rails), language)) {
    return;
  }
  const t = words();
  furtherNumbers.forEach((number) => {
    const aid = (view.further_aids || []).find((a) => a.number === number);
    const text = byId(`further_aid_${number}`);
    text.hidden = !aid;
    byId(`use_further_voltage_${number}`).hidden = !aid;
    if (!aid) {
      text.removeAttribute("data-value");
      return;
    }
    const how = aid.from_design ? t.further_aid_design : view.rails ? t.further_aid_first : t.further_aid_alone;
    const regulated = aid.regulator === "linear";
    showText(`further_aid_${number}`, fillIn(t[regulated ? "further_aid_regulator" : "further_aid"], {
      target: aid.target.text, dc: aid.dc.text, lowest: aid.lowest_input.text, voltage: aid.voltage.text, how }),
    { value: aid.voltage.value, target: aid.target.value, fromDesign: String(aid.from_design) });
  });
}

furtherNumbers.forEach((number) => {
  byId(`use_further_voltage_${number}`).addEventListener("click", () => {
    const aid = lastView && (lastView.further_aids || []).find((a) => a.number === number);
    if (aid) {
      useValue(`secondary_voltage_${number}`, aid.answer);
    }
  });
});

// The RMS currents (A, of a half where a winding has two) behind the copper
// losses an element shows, in the order it shows them: data-current.
const windingCurrents = (windings) => windings.map((w) => w.current.value).join(" ");

// The further windings' copper losses, "uzwojenie 2 0,12 W; …", or "" without.
function furtherLosses(heat) {
  return heat && heat.further.length > 0
    ? heat.further.map((w) => fillIn(words().further_loss, { number: w.number, loss: w.copper_loss.text })).join("; ")
    : "";
}

furtherNumbers.forEach((number) => {
  byId(`remove_winding_${number}`).addEventListener("click", () => {
    removeWinding(number);
    changed();
  });
});
byId("add_winding").addEventListener("click", addWinding);
