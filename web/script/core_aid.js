// The core: its measuring aid (the chosen shape's picture and note, the
// cross-section and window the module works out from the dimensions, and a
// button that puts the cross-section into the core's field), and the
// warning for a cross-section that looks like mm² typed as cm².

// Only the chosen shape's picture and notes are shown (its dimensions
// follow the view).
function showShape() {
  byId("core_help").querySelectorAll("[data-shape]").forEach((element) => {
    element.toggleAttribute("hidden", element.dataset.shape !== coreShape());  // SVG: no .hidden
  });
}

// The cross-section and window when the core is measured, else what to do.
function showCore(core, messageShown) {
  const status = byId("core_aid_status");
  byId("core_help").classList.toggle("measured", Boolean(core));
  status.hidden = Boolean(core);
  byId("use_core_area").hidden = !core;
  ["core_area_from_size", "window_area"].forEach((id) => {
    const element = byId(id);
    element.hidden = !core;
    if (!core) {
      element.removeAttribute("data-value");
      return;
    }
    element.dataset.value = core[id].value;
    element.textContent = fillIn(words()[id], { area: core[id].text });
  });
  if (!core) {
    status.textContent = messageShown ? words().core_aid_correct : words().core_aid_waiting;
  }
}

// From 20 cm² up: perhaps a datasheet's Ae in mm², with a button that
// divides it by 100.
function showCoreAreaWarning(warning) {
  const element = byId("core_area_warning");
  const button = byId("convert_core_area");
  element.hidden = !warning;
  button.hidden = !warning;
  if (warning) {
    element.textContent = fillIn(words().core_area_warning,
                                 { typed: warning.typed.text, converted: warning.converted.text });
    button.textContent = fillIn(words().convert_core_area, { answer: warning.answer });
  }
  describe("core_area");
}

// A value the view offers, into a field, as if typed.
function useValue(id, value) {
  byId(id).value = value;
  touched.add(id);
  changed();
}
