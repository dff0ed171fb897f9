// Start-up: the module loaded, the page's events wired, and for the hosted
// site, the service worker that keeps it working offline.
let calculator = null;  // the module's bridge, once it runs
let failure = null;  // the text that says why it does not
let lastView = null;

// The parts of the page that follow the view. The fields, their messages
// and warnings are shown at once; after a keystroke, the parts just after
// the frame that shows it (see update).
const viewParts = [
  (view, shown) => {
    showCore(view.core, view.standard_core, shown.has("core_help"));
    showCoreMatch(view.core_match);
    showCorePlausibility(view.core_plausibility);
  },
  (view) => showCoreMaterial(view.core_material),
  (view) => showVoltageAid(view.voltage_aid),
  (view) => showFurtherAids(view),
  (view, shown) => {
    showFrequency(view);
    showBench(view);
    showResults(view, shown.has("answers"));
    showConverter(view);
    showRails(view);
    showFurther(view);
    showWindingPlan(view);
  },
];

// The page from what is typed now: one call into the module, then each
// part shown from the view. After a keystroke (`typing`) the module checks
// the fields alone, which the keystroke shows at once; the whole view, and
// every part from it, follow just after the frame (see settleSoon), so that
// a phone handles the keystroke within its frame.
function update(typing = false) {
  if (!calculator || !coresInPlace()) {
    return;  // updated once the module (or the standard cores) have come
  }
  if (coreShape() === "standard" || coreListWanted) {
    fillCoreList();
  }
  const asked = () => (typing ? [...typedFields(), ["view", "fields"]] : typedFields());
  let view = calculator.view(asked());
  if (view && fillCoreArea(view)) {
    view = calculator.view(asked());  // with the named core's Ae
  }
  if (!view) {
    return;
  }
  markMissingAnswer();
  const shown = showFields(view);
  if (showStandardCore(view.standard_core)) {
    shown.add("core_help");
  }
  showCoreAreaFromCore();
  showCoreAreaWarning(view.core_area_warning);
  showSecondaryVoltageWarning(view.secondary_voltage_warning);
  showDimensionsWarning(view.dimensions_warning);
  wholeViewPending = typing;
  if (typing) {
    settleSoon();
    return;
  }
  lastView = view;
  if (view.results) {
    loadCodeLibrarySoon();  // a design to print
  }
  viewParts.forEach((show) => show(view, shown));
  scheduleAdvice(adviceDelay);
}
let wholeViewPending = false;

function showPendingParts() {
  if (wholeViewPending) {
    update();
  }
}

// Once the frame is shown: the parts off the screen and the page's address
// brought up to date. Until then #page_link carries data-pending.
let settleScheduled = false;
function settle() {
  settleScheduled = false;
  showPendingParts();
  flushLink();
  delete byId("page_link").dataset.pending;
}

function settleSoon() {
  if (settleScheduled) {
    return;
  }
  settleScheduled = true;
  byId("page_link").dataset.pending = "";
  if (document.hidden) {
    setTimeout(settle, 0);  // no frames in a hidden page
  } else {
    requestAnimationFrame(() => setTimeout(settle, 0));
  }
}
// On paper: everything up to date, and the link's QR code drawn for it.
addEventListener("beforeprint", () => {
  settle();
  drawLinkCode();
});

// "Which core?" designs the transformer on every standard core, some tens
// of milliseconds on a phone: while its list is open it is worked out once
// typing pauses, not in the keystroke, and at once when it opens.
const adviceDelay = 150;  // ms after the last change
let adviceTimer = 0;
function scheduleAdvice(delay) {
  clearTimeout(adviceTimer);
  if (!calculator || !byId("core_advice_help").open || !coresInPlace()) {
    return;  // the standard cores' arrival brings it up to date
  }
  adviceTimer = setTimeout(() => {
    const view = calculator.view([...typedFields(), ["core_advice", "open"]]);
    if (view) {
      showAdvice(view.core_advice, view.standard_core);
    }
  }, delay);
}

// After the person changed something: the page, then its address; after
// a keystroke (`typing`), what is off the screen just after the frame.
function changed(typing = false) {
  if (byId("share_status").textContent !== "") {
    byId("share_status").textContent = "";
  }
  update(typing);
  writeLinkSoon();
}

byId("language").addEventListener("click", switchLanguage);
byId("copy_link").addEventListener("click", copyLink);
byId("answers").addEventListener("submit", (event) => event.preventDefault());
fieldIds.forEach((id) => {
  byId(id).addEventListener("input", () => {
    delete byId(id).dataset.fromCore;  // typed over the core's Ae
    touched.add(id);
    changed(true);
  });
});
// An answer left empty is marked at its field once the person moves on.
answerIds.forEach((id) => {
  byId(id).addEventListener("blur", () => {
    if (!touched.has(id)) {
      touched.add(id);
      update();
    }
  });
});
choiceIds.forEach((id) => {
  byId(id).addEventListener("change", () => {
    if (converterDefaults[id]) {
      chosenByHand.add(id);
    }
    if (id === "converter") {
      applyConverterDefaults();
    }
    if (id === "standard_core") {
      byId("standard_core_name").value = "";  // the list's choice, not a name typed before
      byId("core_shape").value = "standard";
    }
    if (id === "core_shape" && coreShape() !== "standard") {
      // Measuring: the standard core named before no longer counts.
      byId("standard_core_name").value = "";
      byId("standard_core").selectedIndex = -1;
    }
    showShape();
    changed();
  });
});
byId("standard_core_name").addEventListener("input", () => {
  touched.add("standard_core_name");
  if (byId("standard_core_name").value.trim() !== "") {
    byId("core_shape").value = "standard";
    showShape();
  }
  changed();
});
// The list of hundreds of cores is made when it is first used.
["focus", "pointerdown"].forEach((event) => byId("standard_core").addEventListener(event, () => {
  coreListWanted = true;
  if (calculator && coresInPlace()) {
    fillCoreList();
  }
}));
// The values the view offers, into their fields.
byId("use_core_area").addEventListener("click", () => useValue("core_area", lastView.core.answer));
// The standard core the measured one looks like: its name, and its Ae typed.
byId("use_core_match").addEventListener("click", () => {
  const [first] = lastView.core_match.cores;
  byId("core_shape").value = "standard";
  byId("standard_core_name").value = first.core;
  touched.add("standard_core_name");
  showShape();
  useValue("core_area", first.answer);
});
byId("use_core_mismatch").addEventListener("click", () => useValue("core_area", lastView.core_mismatch.answer));
byId("convert_core_area").addEventListener("click",
                                           () => useValue("core_area", lastView.core_area_warning.answer));
byId("use_secondary_voltage").addEventListener("click",
                                               () => useValue("secondary_voltage", lastView.voltage_aid.answer));
byId("use_symmetric").addEventListener("click", () => {
  byId("secondary_arrangement").value = "symmetric";
  changed();
  byId("secondary_arrangement").focus();
});
byId("multiply_dimensions").addEventListener("click", () => {
  Object.entries(lastView.dimensions_warning.answers).forEach(([id, answer]) => {
    byId(id).value = answer;
    touched.add(id);
  });
  changed();
});
// The jumps between the form and the plan move the view and the focus;
// the address keeps the design (its '#' holds the answers).
document.querySelectorAll("a.jump-link").forEach((link) => link.addEventListener("click", (event) => {
  event.preventDefault();
  const target = byId(link.hash.slice(1));
  target.scrollIntoView({ block: "start" });
  target.focus({ preventScroll: true });
}));
byId("print_page").addEventListener("click", () => {
  loadCodeLibrary().finally(() => print());
});
// The list of cores is worked out only while it is open.
byId("core_advice_help").addEventListener("toggle", () => scheduleAdvice(0));
// A link pasted into the address bar of the open page.
addEventListener("hashchange", () => {
  linkShortened = false;
  readLink();
  update();
  if (linkShortened) {
    writeLink();
  }
});
keepFormulasOpenForPrinting();
showShape();
readLink();

// The module is compiled while it downloads (or, in the one-file page,
// while it is unpacked).
function loadModule() {
  const response = fetchFile("winding_calculator.wasm");
  if (WebAssembly.instantiateStreaming) {
    return WebAssembly.instantiateStreaming(response, {});
  }
  return response.then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.instantiate(bytes, {}));
}

// A module that could not be loaded is said as such; an error while the
// page starts on a loaded module is another matter, said apart and thrown
// on, so that it reaches the console.
function notLoaded() {
  // A browser without WebAssembly, the one-file page in a browser that
  // cannot unpack its files, or a module that could not be fetched (the
  // site's index.html opened from disk).
  failure = typeof WebAssembly !== "object" ? "no_webassembly"
    : oneFilePage && typeof DecompressionStream !== "function" ? "browser_too_old" : "module_not_loaded";
  byId("results_status").textContent = words()[failure];
}

Promise.resolve()
  // The standard cores too when a link already names or measures a core.
  .then(() => Promise.all([loadModule(), loadTexts(language), coresNeeded() ? fetchCores() : null]))
  .then(([{ instance }]) => {
    instance.exports._initialize();
    calculator = moduleBridge(instance.exports);
    // Values the browser kept from an earlier visit count as typed. With
    // no value anywhere, the page as loaded already says what to do.
    fieldIds.filter((id) => byId(id).value !== "").forEach((id) => touched.add(id));
    showShape();  // a shape the browser kept
    showFurtherFields();  // and further windings
    if (document.documentElement.lang !== language) {
      showLanguage();  // a link's language, now that its texts are here
    } else {
      update();
    }
    if (linkShortened) {
      writeLink();  // the address as the page keeps it
    }
    // For tests and measurements: the calculator answers from now on.
    document.documentElement.dataset.calculator = "ready";
    performance.mark("calculator-ready");
  }, notLoaded)
  .catch((error) => {
    failure = "page_failed";
    byId("results_status").textContent = words()[failure];
    throw error;
  });

// The hosted site works offline once visited: its service worker keeps
// every file of the folder. When a new version takes over, the page loads
// again so that what is shown is the new one.
if (!oneFilePage && "serviceWorker" in navigator) {
  const hadController = Boolean(navigator.serviceWorker.controller);
  let reloading = false;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadController && !reloading) {
      reloading = true;
      location.reload();
    }
  });
  // After the page has loaded, so that the worker's copying of the folder
  // does not compete with the first paint and the module.
  addEventListener("load", () => {
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
  });
}
