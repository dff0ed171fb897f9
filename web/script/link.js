// The page's address as a link to share, the language, and printing.
//
// The address carries the answers as typed, the secondary's arrangement
// when it is not a single winding, each aid's choice and fields when any of
// them is typed (the core's shape and its dimensions, the DC output and its
// rectifier's diodes), and the language:
// #power=100&core_area=10&secondary_voltage=12&secondary_arrangement=symmetric&core_shape=ring&…&lang=en.
// It is kept up to date without new history entries, so the address is
// always a link to share. Of an answer too long for the calculator it keeps
// only what shows that it is too long: an address of a megabyte would slow
// every keystroke.
function writeLink() {
  const link = new URLSearchParams();
  const typed = (id) => (calculator ? calculator.kept(byId(id).value) : byId(id).value);
  // The three answers first, in the calculator's order, whatever the form's.
  const rank = (id) => (answerIds.includes(id) ? answerIds.indexOf(id) : answerIds.length);
  // The core's field filled from a named core goes without saying.
  fieldIds.filter((id) => !aidOf(id) && byId(id).value !== "" && byId(id).dataset.fromCore === undefined).sort((a, b) => rank(a) - rank(b))
    .forEach((id) => link.set(id, typed(id)));
  // The answers' choices that are not what they would be unchosen.
  choiceIds.filter((id) => !aidOf(id) && byId(id).value !== defaultChoice(id))
    .forEach((id) => link.set(id, byId(id).value));
  aids.forEach((aid) => {
    // Only the fields the aid uses now (a dimension of the chosen shape).
    const filled = fieldIds.filter((id) => aidOf(id) === aid && byId(id).value !== "" &&
                                           (!lastView || lastView.fields[id].used));
    // A standard core is chosen, not typed: its name is what the aid holds.
    const named = aid.id === "core_help" && coreShape() === "standard" && coreName() !== "";
    if (filled.length > 0 || named) {
      // The shape before the standard core's name: "core_shape=standard&standard_core=ETD34".
      // The aim of the DC output's aid only when chosen: its usual one goes without saying.
      choiceIds.filter((id) => aidOf(id) === aid && (id !== "standard_core" || named) &&
                               (id !== "dc_output_aim" || byId(id).selectedIndex > 0))
        .sort((a, b) => (b === "core_shape") - (a === "core_shape"))
        .forEach((id) => link.set(id, id === "standard_core" ? linkedCoreName() : byId(id).value));
      filled.forEach((id) => link.set(id, typed(id)));
    }
  });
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

// After a change the address is written once the frame is shown (by
// settleSoon): the browser takes a few milliseconds to change it, which a
// phone's frame has not to spare. Copying, printing and leaving the page
// write it at once.
let linkDirty = false;
function writeLinkSoon() {
  linkDirty = true;
  settleSoon();
}

function flushLink() {
  if (linkDirty) {
    linkDirty = false;
    writeLink();
  }
}
addEventListener("pagehide", flushLink);

// A standard core in a link: by the name the module found, else as typed.
function linkedCoreName() {
  const found = lastView && lastView.standard_core && lastView.standard_core.name;
  return found || (calculator ? calculator.kept(coreName()) : coreName());
}

// Fills the fields from a shared link; what it holds counts as typed, so
// bad answers get their messages. Only ever a field's value: never markup.
// Of an answer too long for the calculator the field gets only what the page
// keeps (a megabyte in a field would slow every keystroke), and the
// address is written again, shortened, once the calculator runs.
let linkShortened = false;
function readLink() {
  const link = new URLSearchParams(location.hash.slice(1));
  fieldIds.filter((id) => link.has(id)).forEach((id) => {
    const answer = link.get(id);
    byId(id).value = keptAnswer(answer);
    delete byId(id).dataset.fromCore;
    linkShortened = linkShortened || answer.length > longestAnswer + 1;
    touched.add(id);
  });
  // Earlier links named the rectifier's circuit with its diodes
  // ("centre_tap_silicon"): the diodes, and a centre tap as the arrangement
  // unless the link names one.
  const [, circuit, diodes] = /^(bridge|centre_tap)_(\w+)$/.exec(link.get("rectifier") || "") || [];
  if (diodes) {
    link.set("rectifier", diodes);
    if (circuit === "centre_tap" && !link.has("secondary_arrangement")) {
      link.set("secondary_arrangement", "centre_tap");
    }
  }
  const choose = (id, value) => {
    const select = byId(id);
    select.value = value;
    if (select.selectedIndex < 0) {
      select.selectedIndex = 0;
    }
  };
  // The answers' own choices: a link without one has the first (a single
  // secondary winding), or the converter's (its insulation and driver).
  if (location.hash.length > 1) {
    choiceIds.filter((id) => !aidOf(id)).forEach((id) => {
      if (converterDefaults[id]) {
        chosenByHand.delete(id);
        if (link.has(id)) {
          chosenByHand.add(id);
        }
      }
      choose(id, link.has(id) ? link.get(id) : defaultChoice(id));
    });
  }
  // An aid the link speaks of opens; its choices take the link's values
  // (the first option for one it does not name, or names wrongly).
  aids.forEach((aid) => {
    const ids = [...fieldIds, ...choiceIds].filter((id) => aidOf(id) === aid);
    if (ids.some((id) => link.has(id))) {
      choiceIds.filter((id) => aidOf(id) === aid && id !== "standard_core")
        .forEach((id) => choose(id, link.get(id)));
      if (link.has("standard_core")) {
        if (!link.has("core_shape")) {
          byId("core_shape").value = "standard";  // a core named is a standard one
        }
        // As if typed: the module finds it, or it gets its message.
        byId("standard_core_name").value = keptAnswer(link.get("standard_core"));
        touched.add("standard_core_name");
      }
      // A standard core is named beside the core's field: nothing to measure.
      aid.open = aid.id !== "core_help" || coreShape() !== "standard";
    }
  });
  showShape();
  showFurtherFields();
  const linked = link.get("lang");
  // Only the page's own languages: a link's "constructor" or "__proto__"
  // names no texts.
  if (linked && Object.hasOwn(texts, linked) && linked !== language) {
    language = linked;
    if (textsLoaded(language)) {
      showLanguage();
    }  // else once its texts have come (start.js)
  }
  if (!linkShortened) {
    byId("page_link").textContent = location.href;
  }
}

function showLanguage() {
  document.documentElement.lang = language;
  document.querySelectorAll("[data-text]").forEach((element) => {
    const key = element.dataset.text;
    if (typeof words()[key] === "string") {
      element.textContent = words()[key];
    }
  });
  document.title = words().title;
  const switchButton = byId("language");
  switchButton.textContent = words().switch_language;
  switchButton.lang = language === "pl" ? "en" : "pl";
  if (failure) {
    byId("results_status").textContent = words()[failure];
  } else {
    update();
  }
}

function switchLanguage() {
  const other = language === "pl" ? "en" : "pl";
  loadTexts(other).then(() => {
    language = other;
    showLanguage();
    writeLink();
  }, () => {});  // not fetched (offline before the first visit ended): the page stays as it is
}

function copyLink() {
  flushLink();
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
    .then(() => say(words().link_copied))
    .catch(() => say(copyBySelection() ? words().link_copied : words().link_not_copied));
}

// Browsers that cannot open a closed part for printing by style alone.
function keepFormulasOpenForPrinting() {
  const formulas = document.querySelector("details.formulas-part");
  let formulasWereOpen = false;
  addEventListener("beforeprint", () => {
    formulasWereOpen = formulas.open;
    formulas.open = true;
  });
  addEventListener("afterprint", () => {
    formulas.open = formulasWereOpen;
  });
}
