"use strict";
(() => {
  const fieldIds = ["power", "core_area", "secondary_voltage"];
  const resultIds = ["primary_wire_diameter", "secondary_wire_diameter", "primary_turns", "secondary_turns"];
  const wireIds = ["primary_wire_standard", "secondary_wire_standard"];
  const strandIds = ["primary_wire_strands", "secondary_wire_strands"];
  const planIds = ["primary_turns_wound", "secondary_turns_wound", "wound_voltage"];
  // The module's answer_problem values, in order; too_long is the page's own.
  const problems = ["none", "empty", "not_a_number", "extra_characters", "not_positive", "too_large", "too_small"];
  // The core's measuring aid: its dimensions in the module's order, and
  // which of them each shape needs.
  const dimensionIds = ["leg_width", "core_depth", "window_width", "window_height", "leg_diameter",
                        "outer_diameter", "inner_diameter", "ring_height"];
  const shapes = ["e", "round", "ring"];
  const shapeDimensions = {
    e: ["leg_width", "core_depth", "window_width", "window_height"],
    round: ["leg_diameter", "window_width", "window_height"],
    ring: ["outer_diameter", "inner_diameter", "ring_height"],
  };
  const innerNotBelowOuter = 100;

  // The two languages' texts, put into the page as data when it is built.
  const texts = JSON.parse(document.getElementById("texts").textContent);
  const resultUnits = ["mm", "mm", "turns", "turns"];

  let language = "pl";
  let calculator = null;  // the module's exports, once it runs
  let failed = false;
  const touched = new Set();
  const byId = (id) => document.getElementById(id);

  function decode(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i += 1) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // A zero-terminated UTF-8 string in the module's memory.
  function moduleString(address) {
    const bytes = new Uint8Array(calculator.memory.buffer);
    let end = address;
    while (bytes[end] !== 0) {
      end += 1;
    }
    return decoder.decode(bytes.subarray(address, end));
  }

  // The module reads the field's text; the page only passes it on.
  function checkText(check, index, text) {
    const capacity = calculator.answer_capacity();
    const buffer = new Uint8Array(calculator.memory.buffer, calculator.answer_buffer(), capacity);
    const { read, written } = encoder.encodeInto(text, buffer);
    if (read < text.length) {
      return "too_long";
    }
    const problem = check(index, written);
    return problem === innerNotBelowOuter ? "inner_not_below_outer" : problems[problem] || "not_a_number";
  }
  const checkField = (index, text) => checkText(calculator.check_answer, index, text);
  const checkDimension = (index, text) => checkText(calculator.check_dimension, index, text);

  function showFieldProblem(id, problem) {
    const field = byId(id + "_field");
    const input = byId(id);
    const message = byId(id + "_error");
    if (problem === "none") {
      field.classList.remove("invalid");
      input.removeAttribute("aria-invalid");
      input.removeAttribute("aria-describedby");
      message.hidden = true;
      message.textContent = "";
      return;
    }
    const words = texts[language];
    field.classList.add("invalid");
    input.setAttribute("aria-invalid", "true");
    input.setAttribute("aria-describedby", id + "_error");
    // "Error:" for screen readers, as the message is read with the field.
    const prefix = document.createElement("span");
    prefix.className = "visually-hidden";
    prefix.textContent = words.error_prefix;
    const messages = words.errors[id] || words.errors.dimension;
    message.replaceChildren(prefix, document.createTextNode(messages[problem]));
    message.hidden = false;
  }

  function clearResults(status) {
    byId("results_status").textContent = texts[language][status];
    resultIds.forEach((id) => {
      const result = byId(id);
      result.removeAttribute("data-value");
      result.textContent = "—";
      byId(id + "_note").hidden = true;
    });
    wireIds.forEach((id) => showWire(id, -1));
    strandIds.forEach((id) => showStrands(id, -1));
    showPlan(false);
    showFill(false);
  }

  // A text with its {placeholders} filled in.
  const fill = (template, values) => template.replace(/\{(\w+)\}/g, (_, key) => values[key]);
  const mark = (text) => (language === "pl" ? text.replace(".", ",") : text);

  // The standard wire to buy for result `index` (-1: none shown):
  // "drut nawojowy 0,400 mm (AWG 26)", with data-value="0.400" and
  // data-awg="26" when a single wire fits.
  function showWire(id, index) {
    const element = byId(id);
    element.removeAttribute("data-value");
    element.removeAttribute("data-awg");
    const metricCount = index < 0 ? 0 : calculator.wire_metric_count(index);
    const awgCount = index < 0 ? 0 : calculator.wire_awg_count(index);
    if (metricCount === 0 && awgCount === 0) {
      element.textContent = "";
      element.hidden = true;
      return;
    }
    const words = texts[language];
    let shown = words.wire_standard;
    if (metricCount === 1) {
      const size = moduleString(calculator.wire_metric_text(index));
      element.dataset.value = size;
      shown += ` ${mark(size)}\u00a0mm`;
    } else if (metricCount > 1) {
      const size = mark(moduleString(calculator.wire_metric_text(index)));
      shown += `: ${words.wire_no_single} ${size}\u00a0mm; ${metricCount} × ${size}\u00a0mm ${words.wire_parallel}`;
    }
    if (awgCount === 1) {
      const gauge = moduleString(calculator.wire_awg_text(index));
      element.dataset.awg = gauge;
      const thinnest = calculator.wire_awg_below_table(index) !== 0 ? `, ${words.wire_awg_thinnest}` : "";
      shown += ` (AWG\u00a0${gauge}${thinnest})`;
    } else if (awgCount > 1) {
      shown += ` (AWG: ${awgCount} × ${moduleString(calculator.wire_awg_text(index))} ${words.wire_parallel})`;
    }
    element.textContent = shown;
    element.hidden = false;
  }

  // Thin wires in parallel for result `index` (-1: none shown):
  // "lub 7 × 0,560 mm równolegle (6 × AWG 23): …", with data-count="7",
  // data-value="0.560", data-awg-count="6" and data-awg="23".
  function showStrands(id, index) {
    const element = byId(id);
    ["count", "value", "awgCount", "awg"].forEach((key) => delete element.dataset[key]);
    const count = index < 0 ? 0 : calculator.strands_metric_count(index);
    if (count === 0) {
      element.textContent = "";
      element.hidden = true;
      return;
    }
    const awgCount = calculator.strands_awg_count(index);
    const size = moduleString(calculator.strands_metric_text());
    const gauge = moduleString(calculator.strands_awg_text());
    Object.assign(element.dataset, { count: String(count), value: size, awgCount: String(awgCount), awg: gauge });
    element.textContent = fill(texts[language].wire_strands,
                               { count, size: mark(size), awg_count: awgCount, awg: gauge });
    element.hidden = false;
  }

  // The whole turns to wind and the voltage they give, or why there are
  // none; `planned` false hides all three.
  function showPlan(computed) {
    planIds.forEach((id) => {
      const element = byId(id);
      element.removeAttribute("data-value");
      element.textContent = "";
      element.hidden = true;
    });
    if (!computed) {
      return;
    }
    const words = texts[language];
    const [primary, secondary, voltage] = planIds.map(byId);
    if (calculator.plan_turns() === 0) {
      primary.textContent = words.no_plan;
      primary.hidden = false;
      return;
    }
    const decimalComma = language === "pl" ? 1 : 0;
    [[primary, calculator.plan_primary_turns()], [secondary, calculator.plan_secondary_turns()]]
      .forEach(([element, turns]) => {
        element.dataset.value = String(turns);
        element.textContent = fill(turns === 1 ? words.wound_turn : words.wound_turns, { turns });
        element.hidden = false;
      });
    voltage.dataset.value = moduleString(calculator.plan_voltage_text());
    voltage.textContent = fill(words.wound_voltage, {
      voltage: moduleString(calculator.plan_voltage_readable(decimalComma)),
      difference: moduleString(calculator.plan_difference_text(decimalComma)),
    });
    voltage.hidden = false;
  }

  const coreShape = () => byId("core_shape").value;

  // Only the chosen shape's dimensions and picture are shown.
  function showShape() {
    const needed = shapeDimensions[coreShape()];
    dimensionIds.forEach((id) => { byId(id + "_field").hidden = !needed.includes(id); });
    document.querySelectorAll(".core-picture").forEach((picture) => {
      picture.toggleAttribute("hidden", picture.dataset.shape !== coreShape());  // SVG: no .hidden
    });
  }

  // The measuring aid: the chosen shape's dimensions checked (messages only
  // for those typed), the cross-section and the window when all are usable.
  // Returns whether the window is known.
  function updateCore() {
    const words = texts[language];
    const needed = shapeDimensions[coreShape()];
    let allUsable = true;
    let anyShown = false;
    dimensionIds.forEach((id, index) => {
      const problem = checkDimension(index, byId(id).value);
      if (!needed.includes(id)) {
        showFieldProblem(id, "none");
        return;
      }
      allUsable = allUsable && problem === "none";
      const shown = touched.has(id) ? problem : "none";
      anyShown = anyShown || shown !== "none";
      showFieldProblem(id, shown);
    });
    calculator.set_core_shape(shapes.indexOf(coreShape()));
    const known = allUsable && calculator.measure_core() !== 0;
    const area = byId("core_area_from_size");
    const windowArea = byId("window_area");
    const status = byId("core_aid_status");
    [area, windowArea].forEach((element) => element.removeAttribute("data-value"));
    byId("core_help").classList.toggle("measured", known);
    area.hidden = !known;
    windowArea.hidden = !known;
    byId("use_core_area").hidden = !known;
    status.hidden = known;
    if (!known) {
      status.textContent = anyShown ? words.core_aid_correct : words.core_aid_waiting;
      return false;
    }
    const decimalComma = language === "pl" ? 1 : 0;
    area.dataset.value = moduleString(calculator.core_area_text());
    area.textContent = fill(words.core_area_from_size,
                            { area: moduleString(calculator.core_area_readable(decimalComma)) });
    windowArea.dataset.value = moduleString(calculator.window_area_text());
    windowArea.textContent = fill(words.window_area,
                              { area: moduleString(calculator.window_area_readable(decimalComma)) });
    return true;
  }

  // The windings' share of the core's window and whether they fit, for the
  // results just shown; `computed` false hides it.
  function showFill(computed) {
    const element = byId("window_fill");
    element.removeAttribute("data-value");
    element.removeAttribute("data-fits");
    if (!computed || calculator.fill_window() === 0) {
      element.textContent = "";
      element.hidden = true;
      return;
    }
    const words = texts[language];
    const fits = calculator.window_fill_fits() !== 0;
    element.dataset.value = moduleString(calculator.window_fill_text(0));
    element.dataset.fits = fits ? "yes" : "no";
    const share = moduleString(calculator.window_fill_text(language === "pl" ? 1 : 0));
    element.textContent = fill(fits ? words.window_fill_fits : words.window_fill_too_full, { share });
    element.hidden = false;
  }

  function update() {
    if (!calculator) {
      return;
    }
    const coreKnown = updateCore();
    let allUsable = true;
    let anyShown = false;
    fieldIds.forEach((id, index) => {
      const problem = checkField(index, byId(id).value);
      allUsable = allUsable && problem === "none";
      const shown = touched.has(id) ? problem : "none";
      anyShown = anyShown || shown !== "none";
      showFieldProblem(id, shown);
    });
    if (!allUsable) {
      clearResults(anyShown ? "correct" : "waiting");
      return;
    }
    calculator.compute_results();
    const words = texts[language];
    const decimalComma = language === "pl" ? 1 : 0;
    byId("results_status").textContent = words.ready;
    resultIds.forEach((id, index) => {
      const result = byId(id);
      result.dataset.value = moduleString(calculator.result_text(index));
      const number = moduleString(calculator.result_readable_text(index, decimalComma));
      result.textContent = number + "\u00a0" + words.units[resultUnits[index]];
      const note = byId(id + "_note");
      const outside = calculator.result_outside_range(index) !== 0;
      note.textContent = outside ? words.outside_range : "";
      note.hidden = !outside;
    });
    wireIds.forEach((id, index) => showWire(id, index));
    strandIds.forEach((id, index) => showStrands(id, index));
    showPlan(true);
    showFill(coreKnown);
  }

  // The page's address carries the answers as typed, the core's shape and
  // dimensions when any is typed, and the language:
  // #power=100&core_area=10&secondary_voltage=12&core_shape=ring&outer_diameter=40&…&lang=en.
  // Kept up to date without new history entries, so the address is always a
  // link to share.
  function writeLink() {
    const link = new URLSearchParams();
    fieldIds.forEach((id) => {
      if (byId(id).value !== "") {
        link.set(id, byId(id).value);
      }
    });
    const measured = shapeDimensions[coreShape()].filter((id) => byId(id).value !== "");
    if (measured.length > 0) {
      link.set("core_shape", coreShape());
      measured.forEach((id) => link.set(id, byId(id).value));
    }
    if (language !== "pl") {
      link.set("lang", language);
    }
    const fragment = link.toString();
    const address = location.href.split("#")[0] + (fragment ? "#" + fragment : "");
    if (address !== location.href) {
      history.replaceState(history.state, "", address);
    }
    byId("page_link").textContent = location.href;
  }

  // Fills the fields from a shared link; what it holds counts as typed, so
  // bad answers get their messages. Only ever a field's value: never markup.
  function readLink() {
    const link = new URLSearchParams(location.hash.slice(1));
    fieldIds.forEach((id) => {
      if (link.has(id)) {
        byId(id).value = link.get(id);
        touched.add(id);
      }
    });
    // The core's dimensions, for the shape the link names (E by default);
    // the aid opens to show them.
    const shape = shapes.includes(link.get("core_shape")) ? link.get("core_shape") : "e";
    const linkedDimensions = shapeDimensions[shape].filter((id) => link.has(id));
    if (linkedDimensions.length > 0 || link.has("core_shape")) {
      byId("core_shape").value = shape;
      linkedDimensions.forEach((id) => {
        byId(id).value = link.get(id);
        touched.add(id);
      });
      byId("core_help").open = true;
      showShape();
    }
    const linked = link.get("lang");
    if (linked && texts[linked] && linked !== language) {
      language = linked;
      showLanguage();
    }
    byId("page_link").textContent = location.href;
  }

  function showLanguage() {
    const words = texts[language];
    document.documentElement.lang = language;
    document.querySelectorAll("[data-text]").forEach((element) => {
      const key = element.dataset.text;
      if (typeof words[key] === "string") {
        element.textContent = words[key];
      }
    });
    document.title = words.title;
    const switchButton = byId("language");
    switchButton.textContent = words.switch_language;
    switchButton.lang = language === "pl" ? "en" : "pl";
    if (failed) {
      byId("results_status").textContent = words.no_webassembly;
    } else {
      update();
    }
  }

  function copyLink() {
    const words = texts[language];
    const say = (text) => { byId("share_status").textContent = text; };
    // Where the clipboard interface is missing or refused (some browsers, a
    // page opened from disk), the older copy command still works on a click.
    const copyBySelection = () => {
      const holder = document.createElement("textarea");
      holder.value = location.href;
      holder.setAttribute("readonly", "");
      holder.className = "visually-hidden";
      document.body.append(holder);
      holder.select();
      const copied = document.execCommand("copy");
      holder.remove();
      return copied;
    };
    const clipboard = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(location.href) : Promise.reject(new Error("no clipboard"));
    clipboard
      .then(() => say(words.link_copied))
      .catch(() => say(copyBySelection() ? words.link_copied : words.link_not_copied));
  }

  byId("language").addEventListener("click", () => {
    language = language === "pl" ? "en" : "pl";
    showLanguage();
    writeLink();
  });
  byId("copy_link").addEventListener("click", copyLink);
  byId("answers").addEventListener("submit", (event) => event.preventDefault());
  [...fieldIds, ...dimensionIds].forEach((id) => {
    byId(id).addEventListener("input", () => {
      touched.add(id);
      byId("share_status").textContent = "";
      writeLink();
      update();
    });
  });
  byId("core_shape").addEventListener("change", () => {
    showShape();
    writeLink();
    update();
  });
  // The measured cross-section into the core's field, as if typed.
  byId("use_core_area").addEventListener("click", () => {
    byId("core_area").value = moduleString(calculator.core_area_answer(language === "pl" ? 1 : 0));
    touched.add("core_area");
    writeLink();
    update();
  });
  // A link pasted into the address bar of the open page.
  addEventListener("hashchange", () => {
    readLink();
    update();
  });
  // Browsers that cannot open a closed part for printing by style alone.
  const formulas = document.querySelector("details.formulas-part");
  let formulasWereOpen = false;
  addEventListener("beforeprint", () => {
    formulasWereOpen = formulas.open;
    formulas.open = true;
  });
  addEventListener("afterprint", () => {
    formulas.open = formulasWereOpen;
  });
  showShape();
  readLink();

  // The one-file page carries the module's bytes in base64; the hosted site
  // has the module as a file beside the page, compiled while it downloads.
  function loadModule() {
    const embedded = byId("module");
    if (embedded) {
      return WebAssembly.instantiate(decode(embedded.textContent.trim()), {});
    }
    const response = fetch("winding_calculator.wasm");
    if (WebAssembly.instantiateStreaming) {
      return WebAssembly.instantiateStreaming(response, {});
    }
    return response.then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.instantiate(bytes, {}));
  }

  loadModule()
    .then(({ instance }) => {
      calculator = instance.exports;
      calculator._initialize();
      // Values the browser kept from an earlier visit count as typed. With
      // no value anywhere, the page as loaded already says what to do.
      [...fieldIds, ...dimensionIds].forEach((id) => {
        if (byId(id).value !== "") {
          touched.add(id);
        }
      });
      showShape();  // a shape the browser kept
      if (touched.size > 0) {
        update();
      }
      // For tests and measurements: the calculator answers from now on.
      document.documentElement.dataset.calculator = "ready";
      performance.mark("calculator-ready");
    })
    .catch(() => {
      failed = true;
      byId("results_status").textContent = texts[language].no_webassembly;
    });

  // The hosted site works offline once visited: its service worker keeps
  // every file of the folder. When a new version takes over, the page loads
  // again so that what is shown is the new one.
  if (!byId("module") && "serviceWorker" in navigator) {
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
})();
