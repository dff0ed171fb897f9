// The converter the results are for: which it is, its primary's voltage and
// input range, a push-pull's centre-tapped primary and its own wire, what
// the builder must add (a bridge's blocking capacitor, a push-pull's care
// against flux walking), and the rails each output will have (#rails, one
// li an output, its figures in V in data-no-load, data-full-load,
// data-low-line and data-high-line).
function showConverter(view) {
  const converter = view.converter;
  hideAll(["converter_summary", "console_note", "primary_converter_wire"]);
  byId("converter_notes").replaceChildren();
  byId("converter_notes").hidden = true;
  if (!converter) {
    return;
  }
  const halves = converter.primary_halves === 2;
  showText("converter_summary", fillIn(words().converter_summary, {
    converter: words().converter_names[converter.kind], primary: converter.primary_volts.text,
    halves: halves ? words().converter_summary_halves : "",
    lowest: converter.lowest_input.text, highest: converter.highest_input.text }),
  { converter: converter.kind, primaryVolts: converter.primary_volts.value });
  if (converter.kind === "half_bridge") {
    return;
  }
  showText("console_note", words().console_note);
  if (halves && view.plan) {
    const wound = byId("primary_turns_wound");
    wound.dataset.halves = "2";
    wound.textContent = fillIn(words().wound_turns_halves, { turns: view.plan.primary_turns_wound }) +
      (view.core_mismatch ? words().wound_for_typed : "");
  }
  const wire = converter.primary_wire;
  if (wire && wire.standard.metric_count > 0) {
    const count = wire.standard.metric_count;
    const standard = (count > 1 ? `${count}${nbsp}×${nbsp}` : "") + wire.standard.metric_text;
    const strands = wire.strands
      ? fillIn(words().primary_converter_strands, { count: wire.strands.count, size: wire.strands.text }) : "";
    showText("primary_converter_wire", fillIn(words().primary_converter_wire, {
      half: halves ? words().primary_converter_wire_half : "", diameter: wire.diameter.text,
      current: converter.primary_current.text, standard, strands }),
    { value: wire.diameter.value, standard: wire.standard.metric, current: converter.primary_current.value });
  }
  const notes = [];
  notes.push(halves ? words().converter_note_push_pull : words().converter_note_full_bridge);
  const plan = view.winding_plan;
  if (halves && plan && plan.primary_foil && wire) {
    notes.push(fillIn(words().converter_note_foil, { diameter: wire.diameter.text, frequency: plan.point_khz.text }));
  }
  byId("converter_notes").replaceChildren(...notes.map((text) => {
    const item = document.createElement("li");
    item.textContent = text;
    return item;
  }));
  byId("converter_notes").hidden = false;
}

function showRails(view) {
  const rails = view.rails;
  const list = byId("rails");
  byId("rails_results").hidden = !rails;
  if (!rails) {
    list.replaceChildren();
    return;
  }
  const converter = view.converter;
  const lowest = converter.lowest_input.text;
  const highest = converter.highest_input.text;
  byId("rails_bus").textContent = converter.mains
    ? fillIn(words().rails_bus_mains, { no_load: rails.bus_no_load.text, full_load: rails.bus_full_load.text,
                                        capacitance: rails.bus_capacitance.text, low_line: rails.bus_low_line.text,
                                        lowest })
    : fillIn(words().rails_bus_battery, { lowest, highest, drop: converter.switch_drop.text });
  list.replaceChildren(...rails.outputs.map((output) => {
    const item = document.createElement("li");
    const key = !output.held ? "rail_item_not_held" : converter.regulated ? "rail_item_regulated" : "rail_item";
    item.textContent = fillIn(words()[key], {
      number: output.number, rails: output.arrangement === "symmetric" ? words().rail_each : "",
      no_load: output.no_load.text, full_load: output.full_load.text, low_line: output.low_line.text,
      high_line: output.high_line.text, lowest, highest });
    Object.assign(item.dataset, { number: String(output.number), held: String(output.held),
                                  noLoad: output.no_load.value,
                                  fullLoad: output.full_load.value, lowLine: output.low_line.value,
                                  highLine: output.high_line.value });
    return item;
  }));
  showRailsTable(rails.outputs, lowest, highest);
  const drop = words()[`rectifier_drop_${rails.diode}`];
  const filter = rails.filter === "capacitor" ? "rails_filter_capacitor"
    : converter.regulated ? "rails_filter_choke_duty" : "rails_filter_choke";
  const lost = (100 - Number(rails.passed_share.value)).toFixed(0);
  byId("rails_filter").textContent = fillIn(words()[filter], {
    drop, dead_time: rails.dead_time.text, lost, duty: converter.largest_duty.text }) +
    (rails.copper_known ? words().rails_copper : words().rails_no_copper);
  byId("rails_source").textContent = words().rails_source;
}

// The rails on paper: a row an output, its four figures in volts, or that
// it cannot be held.
function showRailsTable(outputs, lowest, highest) {
  const t = words();
  byId("rails_table_low").textContent = fillIn(t.rails_table_low, { lowest });
  byId("rails_table_high").textContent = fillIn(t.rails_table_high, { highest });
  byId("rails_table_rows").replaceChildren(...outputs.map((output) => {
    const row = document.createElement("tr");
    const cell = (text, span = 1) => {
      const td = document.createElement("td");
      td.textContent = text;
      td.colSpan = span;
      return td;
    };
    row.append(cell(String(output.number) + (output.arrangement === "symmetric" ? t.rails_table_each : "")));
    if (!output.held) {
      row.append(cell(t.rails_table_not_held, 4));
    } else {
      row.append(...[output.no_load, output.full_load, output.low_line, output.high_line]
        .map((figure) => cell(fillIn(t.rails_table_volts, { volts: figure.text }))));
    }
    return row;
  }));
}
