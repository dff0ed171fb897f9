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

// A family's label in the page's language: pot cores and rings by what
// they are ("P (kubkowe)"), the others by their letters.
function familyLabel(family) {
  const named = { P: "core_advice_family_p", T: "core_advice_family_t" }[family];
  return named ? words()[named] : family;
}

// The standard cores come in a file of their own (standard_cores.txt),
// fetched when they are first needed: a core named or its list opened, a
// core measured (it is compared with them), "Which core?" opened.
let coreFile = null;  // the fetch, once started: the file's bytes, or null
let coresReady = false;  // in the module (or not to be had: the page goes on without)
let coreListWanted = false;
const coresNeeded = () => coreName() !== "" || coreListWanted || byId("core_advice_help").open ||
  fieldIds.some((id) => aidOf(id) === byId("core_help") && byId(id).value !== "");

function fetchCores() {
  coreFile = coreFile || fetchFile("standard_cores.txt")
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .catch(() => null);
  return coreFile;
}

// Whether the view can be worked now; if not, the table is on its way and
// the page is brought up to date once it is in the module.
function coresInPlace() {
  if (coresReady || !coresNeeded()) {
    return true;
  }
  fetchCores().then((table) => {
    if (!coresReady) {
      if (table) {
        calculator.loadCores(new Uint8Array(table));
      }
      coresReady = true;
      update();
    }
  });
  return false;
}

// The standard cores, grouped by family, from the module's table; names
// only ever as text. Built the first time the list is used or a core is
// named: hundreds of options would slow every opening of the page.
function fillCoreList() {
  const select = byId("standard_core");
  if (select.options.length > 0) {
    if (select.dataset.language !== language) {
      select.dataset.language = language;
      select.querySelectorAll("optgroup").forEach((group) => {
        group.label = familyLabel(group.dataset.family);
      });
    }
    return;
  }
  select.dataset.language = language;
  const families = calculator.coreList();
  select.replaceChildren(...families.map(({ family, cores }) => {
    const group = document.createElement("optgroup");
    group.dataset.family = family;
    group.label = familyLabel(family);
    group.append(...cores.map((name) => new Option(name, name)));
    return group;
  }));
  select.selectedIndex = -1;
}

// The core by the name typed (or a link's), else the list's choice: the
// module finds a name as catalogues write it ("ETD34"), which is no
// option's value.
function coreName() {
  const typed = byId("standard_core_name").value;
  return typed !== "" ? typed : byId("standard_core").value;
}

// The list shows the core the view found; a name it does not know gets
// its message at the name.
function showStandardCore(standard) {
  if (standard && standard.name && byId("standard_core").value !== standard.name) {
    byId("standard_core").value = standard.name;
  }
  const typed = byId("standard_core_name").value !== "" && touched.has("standard_core_name");
  const problem = standard && typed && standard.problem !== "none" ? standard.problem : "none";
  if (changedSinceShown("standard core", problem, language)) {
    showFieldProblem("standard_core_name", problem);
  }
  return problem !== "none";
}

// What a figure stands on: the standard's data and method, or the
// estimates from the caliper's dimensions.
function coreSource(core, standard) {
  if (!standard) {
    return words().core_source_estimate;
  }
  const key = standard.family === "T" ? "core_source_ring" : standard.family === "EI" ? "core_source_ei"
    : core.bobbin_area ? "core_source_standard" : "core_source_no_bobbin";
  return fillIn(words()[key], { name: standard.name }) + (standard.from_maker ? words().core_source_from_maker : "");
}

// The cross-section and window when the core is measured or named, else
// what to do.
function showCore(core, standard, messageShown) {
  if (!changedSinceShown("core", core, standard, messageShown, language, coreShape())) {
    return;  // as last shown: a keystroke in another field
  }
  const status = byId("core_aid_status");
  // On paper the measuring aid shows a core measured, not one named.
  byId("core_help").classList.toggle("measured", Boolean(core) && coreShape() !== "standard");
  status.hidden = Boolean(core);
  byId("use_core_area").hidden = !core;
  ["core_area_from_size", "window_area", "bobbin_area", "core_min_area", "core_path_length", "core_volume",
   "mean_turn_length"].forEach((id) => {
    const element = byId(id);
    element.hidden = !core || !core[id];
    if (element.hidden) {
      element.removeAttribute("data-value");
      return;
    }
    element.dataset.value = core[id].value;
    element.textContent = fillIn(words()[id], { area: core[id].text });
  });
  const source = byId("core_source");
  source.hidden = !core;
  source.textContent = core ? coreSource(core, standard) : "";
  if (!core) {
    const suffix = coreShape() === "standard" ? "_standard" : "";
    status.textContent = words()[(messageShown ? "core_aid_correct" : "core_aid_waiting") + suffix];
  }
}

// From 20 cm² up: perhaps a datasheet's Ae in mm², with a button that
// divides it by 100.
function showCoreAreaWarning(warning) {
  if (!changedSinceShown("core area warning", warning, language)) {
    return;  // most keystrokes change nothing here
  }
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

// Every dimension of the shape below 5 mm: perhaps centimetres, with a
// button that types each ten times over.
function showDimensionsWarning(warning) {
  const element = byId("dimensions_warning");
  element.hidden = !warning;
  byId("multiply_dimensions").hidden = !warning;
  if (warning) {
    element.textContent = fillIn(words().dimensions_in_centimetres, { largest: warning.largest.text });
  }
}

// "±40" read as one rail's 40 V, with the ±U arrangement offered; 200 V or
// more, perhaps the mains'.
function showSecondaryVoltageWarning(warning) {
  if (!changedSinceShown("secondary voltage warning", warning, language, byId("secondary_arrangement").value)) {
    return;
  }
  const element = byId("secondary_voltage_warning");
  const plusMinus = warning && warning.kind === "plus_minus";
  element.hidden = !warning;
  byId("use_symmetric").hidden = !plusMinus || byId("secondary_arrangement").value === "symmetric";
  if (warning) {
    element.dataset.kind = warning.kind;
    element.textContent = fillIn(words()[plusMinus ? "secondary_voltage_plus_minus" : "secondary_voltage_above_mains"],
                                 { typed: warning.typed.text });
  }
  describe("secondary_voltage");
}

// A standard core named gives the core's field its Ae, marked as the
// core's (data-from-core, its name) until a cross-section is typed over it;
// with no core named any more the field is empty again. A field emptied by
// hand stays so until another core is named. True when the field changed,
// so that the view is worked again with it.
let coreAreaFilledFor = "";
function fillCoreArea(view) {
  const field = byId("core_area");
  const core = coreShape() === "standard" && view.standard_core && view.standard_core.name && view.core
    ? view.standard_core.name : "";
  const fromCore = field.dataset.fromCore !== undefined;
  if (!fromCore && (field.value.trim() !== "" || core === coreAreaFilledFor)) {
    return false;  // typed: the mismatch warning speaks if it is not the core's
  }
  coreAreaFilledFor = core;
  const value = core ? view.core.answer : "";
  if (field.value === value && (field.dataset.fromCore || "") === core) {
    return false;
  }
  field.value = value;
  if (core) {
    field.dataset.fromCore = core;
    touched.add("core_area");
  } else {
    delete field.dataset.fromCore;
  }
  return true;
}

// The note that the core's field holds the named core's Ae.
function showCoreAreaFromCore() {
  const core = byId("core_area").dataset.fromCore;
  if (!changedSinceShown("core area from core", core, language)) {
    return;
  }
  const note = byId("core_area_from_core");
  note.hidden = core === undefined;
  note.textContent = core === undefined ? "" : fillIn(words().core_area_from_core, { name: core });
  describe("core_area");
}

// A value the view offers, into a field, as if typed.
function useValue(id, value) {
  delete byId(id).dataset.fromCore;
  byId(id).value = value;
  touched.add(id);
  changed();
}

// The standard cores the measured one may be, best first, with a button
// that takes the first: its name as the standard core and its Ae into the
// core's field.
function showCoreMatch(match) {
  if (!changedSinceShown("core match", match, language)) {
    return;
  }
  const element = byId("core_match");
  const button = byId("use_core_match");
  element.hidden = !match;
  button.hidden = !match;
  if (!match) {
    delete element.dataset.core;
    delete element.dataset.off;
    return;
  }
  const [first, ...others] = match.cores;
  Object.assign(element.dataset, { core: first.core, off: first.off.value });
  element.textContent = fillIn(words().core_match, { core: first.core, off: first.off.text })
    + (others.length > 0 ? fillIn(words().core_match_others, { cores: others.map((c) => c.core).join(", ") }) : "");
  button.textContent = fillIn(words().use_core_match, { core: first.core });
}

// A dimension that looks like no ferrite core's, named by its label.
function showCorePlausibility(plausibility) {
  if (!changedSinceShown("core plausibility", plausibility, language)) {
    return;
  }
  const element = byId("core_plausibility");
  element.hidden = !plausibility;
  if (!plausibility) {
    delete element.dataset.dimension;
    return;
  }
  element.dataset.dimension = plausibility.dimension;
  const dimension = words()[`${plausibility.dimension}_label`];
  element.textContent = plausibility.like
    ? fillIn(words().core_plausibility_like, { dimension, core: plausibility.like, typical: plausibility.typical.text })
    : fillIn(words().core_plausibility_proportions, { dimension });
}

// The test winding's reading: A_L, mu_e and what the core is made of.
function showCoreMaterial(material) {
  if (!changedSinceShown("core material", material, language)) {
    return;
  }
  const element = byId("core_material");
  element.hidden = !material;
  if (!material) {
    ["class", "al", "mu"].forEach((key) => delete element.dataset[key]);
    return;
  }
  const t = words();
  Object.assign(element.dataset, { class: material.class, al: material.al.value,
                                   mu: material.mu ? material.mu.value : "" });
  const mixes = material.mixes.map((mix) => fillIn(t.core_material_mix,
                                                   { name: mix.name, colours: t.powder_colours[mix.colours] }));
  const kind = material.doubt === "none"
    ? fillIn(t[`core_material_${material.class}`],
             { mixes: mixes.length > 0 ? fillIn(t.core_material_mixes, { mixes: mixes.join(t.core_material_or) }) : "" })
    : t[`core_material_${material.doubt}`];
  element.textContent = fillIn(t.core_material_reading, { turns: material.turns.text, al: material.al.text })
    + (material.mu ? fillIn(t.core_material_mu, { mu: material.mu.text }) : "") + kind;
}
