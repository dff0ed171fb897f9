// The core's measuring aid: the chosen shape's picture, and the
// cross-section and window the module works out from its dimensions, with
// a button that puts the cross-section into the core's field.

// Only the chosen shape's picture is shown (its dimensions follow the view).
function showShape() {
  document.querySelectorAll(".core-picture").forEach((picture) => {
    picture.toggleAttribute("hidden", picture.dataset.shape !== coreShape());  // SVG: no .hidden
  });
}

// The cross-section and window when the core is measured, else what to do.
function showCore(core, messageShown) {
  const status = byId("core_aid_status");
  coreHelp.classList.toggle("measured", Boolean(core));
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

// The measured cross-section into the core's field, as if typed.
function useCoreArea() {
  if (lastView && lastView.core) {
    byId("core_area").value = lastView.core.answer;
    touched.add("core_area");
    changed();
  }
}
