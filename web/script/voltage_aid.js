// The secondary voltage from a DC output: the DC voltage, the rectifier's
// diodes and the secondary's arrangement give the winding's voltage (a
// half's when centre-tapped; data-aim, data-from-design), aimed at full
// load with the design's drops once it is known (#secondary_voltage_aim
// says which), with a button that puts it into the secondary voltage's
// field.
function showVoltageAid(aid) {
  // As last shown: a keystroke elsewhere rarely changes it.
  if (!changedSinceShown("voltage aid", aid, language)) {
    return;
  }
  const element = byId("secondary_voltage_from_output");
  byId("voltage_help").classList.toggle("measured", Boolean(aid));
  element.hidden = !aid;
  byId("secondary_voltage_aim").hidden = !aid;
  byId("use_secondary_voltage").hidden = !aid;
  if (!aid) {
    element.removeAttribute("data-value");
    return;
  }
  element.dataset.value = aid.secondary_voltage_from_output.value;
  element.dataset.aim = aid.aim;
  element.dataset.fromDesign = String(aid.from_design);
  const t = words();
  const nominal = aid.nominal_input.text;
  const held = aid.regulated ? t.voltage_aim_held : "";
  const aim = aid.aim === "no_load" ? fillIn(t.voltage_aim_no_load, { nominal })
    : aid.from_design ? fillIn(t.voltage_aim_design, { nominal, held }) : t.voltage_aim_estimate;
  element.textContent = fillIn(t[`secondary_voltage_from_output_${aid.arrangement}`],
                               { voltage: aid.secondary_voltage_from_output.text });
  byId("secondary_voltage_aim").textContent = aim.trim();
}
