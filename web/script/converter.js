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

// Choices whose usual value depends on the converter: a battery
// converter's windings need no insulation from the mains, and its
// controller (TL494, SG3525) starts softly, where the bridges' IR2153 does
// not. A choice the person made stays theirs.
const converterDefaults = {
  insulation: (battery) => (battery ? "none" : "margins"),
  driver: (battery) => (battery ? "soft_start" : "no_soft_start"),
};
const chosenByHand = new Set();
const batteryConverter = () => byId("converter").value.startsWith("push_pull");

// The value a choice has unless chosen: the converter's, else its first.
function defaultChoice(id) {
  return converterDefaults[id] ? converterDefaults[id](batteryConverter()) : byId(id).options[0].value;
}

function applyConverterDefaults() {
  Object.keys(converterDefaults).filter((id) => !chosenByHand.has(id))
    .forEach((id) => { byId(id).value = defaultChoice(id); });
}

// The rails each output will have (#rails, one li an output): its figures
// in V in data-no-load and data-full-load (the nominal input),
// data-low-line (full load at the lowest), data-high-line (no load at the
// highest), data-most (the highest it can reach, what to rate its
// capacitors and what it feeds for), data-least (full load at the lowest
// input) and, for the push-pull, data-set (what its feedback holds).
function showRails(view) {
  const rails = view.rails;
  const list = byId("rails");
  byId("rails_results").hidden = !rails;
  hideAll(["rails_feedback", "rails_battery", "rails_switches"]);
  showSnubbers(view);
  if (!rails) {
    list.replaceChildren();
    return;
  }
  const t = words();
  const converter = view.converter;
  const lowest = converter.lowest_input.text;
  const highest = converter.highest_input.text;
  byId("rails_bus").textContent = converter.mains
    ? fillIn(t.rails_bus_mains, { no_load: rails.bus_no_load.text, full_load: rails.bus_full_load.text,
                                  capacitance: rails.bus_capacitance.text, low_line: rails.bus_low_line.text,
                                  lowest })
    : fillIn(t.rails_bus_battery, { lowest, highest, drop: converter.switch_drop.text });
  list.replaceChildren(...rails.outputs.map((output, k) => {
    const item = document.createElement("li");
    const key = !output.held ? "rail_item_not_held"
      : !rails.regulated ? "rail_item" : k === 0 ? "rail_item_regulated" : "rail_item_follows";
    item.textContent = fillIn(t[key], {
      number: output.number, rails: output.arrangement === "symmetric" ? t.rail_each : "",
      least: output.least.text, most: output.most.text, low: output.low.text, high: output.high.text,
      set: output.set ? output.set.text : "", lowest, highest });
    Object.assign(item.dataset, { number: String(output.number), held: String(output.held),
                                  noLoad: output.idle[1].value, fullLoad: output.loaded[1].value,
                                  lowLine: output.loaded[0].value, highLine: output.idle[2].value,
                                  most: output.most.value, least: output.least.value });
    if (output.set) {
      item.dataset.set = output.set.value;
    }
    return item;
  }));
  showRailsTable(rails, converter);
  const [first] = rails.outputs;
  if (rails.regulated && first.held) {
    showText("rails_feedback", fillIn(t.rails_feedback, { set: first.set.text, lowest }), { set: first.set.value });
  }
  if (rails.battery_current) {
    const fuse = rails.fuse.value !== "0";
    showText("rails_battery", fillIn(t[fuse ? "rails_battery" : "rails_battery_no_fuse"], {
      current: rails.battery_current.text, fuse: rails.fuse.text, lowest }),
    { current: rails.battery_current.value, fuse: rails.fuse.value });
  }
  const clamp = view.snubbers && view.snubbers.clamp;
  if (clamp) {
    showText("rails_switches", fillIn(t.rails_switches, {
      clamp: clamp.volts.text, current: clamp.current.text, rating: clamp.switch_rating.text }),
    { clamp: clamp.volts.value, rating: clamp.switch_rating.value });
  }
  const drop = t[`rectifier_drop_${rails.diode}`];
  const filter = rails.filter === "capacitor" ? "rails_filter_capacitor"
    : converter.regulated ? "rails_filter_choke_duty" : "rails_filter_choke";
  const lost = (100 - Number(rails.passed_share.value)).toFixed(0);
  byId("rails_filter").textContent = fillIn(t[filter], {
    drop, dead_time: rails.dead_time.text, lost, duty: converter.largest_duty.text }) +
    (rails.simulated ? "" : rails.copper_known ? t.rails_copper : t.rails_no_copper);
  byId("rails_source").textContent =
    t[`rails_source_${rails.simulated ? "simulated" : "estimate"}_${converter.mains ? "mains" : "battery"}`];
}

// The rails as a table, on screen and on paper: a column an input (the
// lowest, the nominal, the highest), a row an output with its figures with
// no load and at full load and, for the push-pull, a row without its
// feedback; or that it cannot be held.
function showRailsTable(rails, converter) {
  const t = words();
  [["rails_table_low", converter.lowest_input], ["rails_table_nominal", converter.nominal_input],
    ["rails_table_high", converter.highest_input]].forEach(([id, input]) => {
    byId(id).textContent = fillIn(t.rails_table_input, { input: input.text });
  });
  const cell = (tag, text, span = 1) => {
    const element = document.createElement(tag);
    element.textContent = text;
    element.colSpan = span;
    if (tag === "th") {
      element.scope = "row";
    }
    return element;
  };
  const rows = rails.outputs.flatMap((output) => {
    const label = (key) => fillIn(t[key], { number: String(output.number),
                                            each: output.arrangement === "symmetric" ? t.rails_table_each : "" });
    const row = (key, cells) => {
      const tr = document.createElement("tr");
      tr.append(cell("th", label(key)), ...cells);
      return tr;
    };
    if (!output.held) {
      return [row("rails_table_row", [cell("td", t.rails_table_not_held, 3)])];
    }
    const pairs = (idle, loaded) => idle.map((figure, i) => cell("td", fillIn(t.rails_table_pair, {
      idle: figure.text, loaded: loaded[i].text })));
    const rowsOf = [row("rails_table_row", pairs(output.idle, output.loaded))];
    if (rails.regulated) {
      rowsOf.push(row("rails_table_open_row", pairs(output.open_idle, output.open_loaded)));
    }
    return rowsOf;
  });
  byId("rails_table_rows").replaceChildren(...rows);
}

// The build's leakage inductance (#leakage_inductance, data-value in uH)
// and the RC snubbers it calls for (#snubber, one li a rectifier's
// diodes, with data-r in ohm, data-c in nF, data-p in W and data-v in V;
// the list itself the first output's), and the push-pull's drain clamp
// (an li with data-part "clamp", data-r in ohm, data-c in uF, data-p in W
// and data-v, the drain's highest, in V).
function showSnubbers(view) {
  const snubbers = view.snubbers;
  byId("snubber_results").hidden = !snubbers;
  const list = byId("snubber");
  if (!snubbers) {
    list.replaceChildren();
    return;
  }
  const t = words();
  const halves = view.converter && view.converter.primary_halves === 2;
  showText("leakage_inductance", fillIn(t.leakage_inductance, {
    leakage: snubbers.leakage_inductance.text, half: halves ? t.leakage_half : "" }),
  { value: snubbers.leakage_inductance.value });
  const item = (key, snubber) => {
    const li = document.createElement("li");
    li.textContent = fillIn(t[key], { number: String(snubber.number), r: snubber.resistance.text,
                                      c: snubber.capacitance.text, ring: snubber.ring.text,
                                      cd: snubbers.diode_capacitance.text, p: snubber.power.text,
                                      v: snubber.volts.text });
    Object.assign(li.dataset, { number: String(snubber.number), r: snubber.resistance.value,
                                c: snubber.capacitance.value, p: snubber.power.value, v: snubber.volts.value });
    return li;
  };
  const items = snubbers.outputs.filter(Boolean).map((snubber) => item("snubber_item", snubber));
  const clamp = snubbers.clamp;
  if (clamp) {
    const li = document.createElement("li");
    li.textContent = fillIn(t.snubber_clamp, { c: clamp.capacitance.text, r: clamp.resistance.text,
                                               p: clamp.power.text, held: clamp.held.text });
    Object.assign(li.dataset, { part: "clamp", r: clamp.resistance.value, c: clamp.capacitance.value,
                                p: clamp.power.value, v: clamp.volts.value });
    items.push(li);
  }
  list.replaceChildren(...items);
  const [first] = snubbers.outputs;
  if (first) {
    Object.assign(list.dataset, { r: first.resistance.value, c: first.capacitance.value, p: first.power.value });
  }
  byId("snubber_source").textContent = t.snubber_source + (clamp ? t.snubber_source_clamp : "");
}
