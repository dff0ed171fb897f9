// The secondary voltage from a DC output: the DC voltage and the rectifier
// chosen give the winding's voltage, with a button that puts it into the
// secondary voltage's field.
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
  element.textContent = fillIn(words().secondary_voltage_from_output,
                               { voltage: aid.secondary_voltage_from_output.text });
}
