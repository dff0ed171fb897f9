// The secondary voltage from a DC output: the DC voltage, the rectifier's
// diodes and the secondary's arrangement give the winding's voltage (a
// half's when centre-tapped), with a button that puts it into the secondary
// voltage's field.
function showVoltageAid(aid) {
  const element = byId("secondary_voltage_from_output");
  byId("voltage_help").classList.toggle("measured", Boolean(aid));
  element.hidden = !aid;
  byId("use_secondary_voltage").hidden = !aid;
  if (!aid) {
    element.removeAttribute("data-value");
    return;
  }
  element.dataset.value = aid.secondary_voltage_from_output.value;
  element.textContent = fillIn(words()[`secondary_voltage_from_output_${aid.arrangement}`],
                               { voltage: aid.secondary_voltage_from_output.text });
}
