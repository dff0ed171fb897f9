// What every part of the script uses: the page's elements by id, the texts
// of the language shown, and the few ways the parts put text on screen.
// The other files are the page's jobs, each showing its part of the view.
const byId = (id) => document.getElementById(id);
const nbsp = "\u00a0";

// A file of the site: fetched beside the page, or in the one-file page
// from inside it (gzip in base64, <script data-file="name">).
function decode(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) {
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}
const oneFilePage = document.querySelector("script[data-file]") !== null;
const fileTypes = { wasm: "application/wasm", json: "application/json", txt: "text/plain" };
function fetchFile(name) {
  const inside = document.querySelector(`script[data-file="${name}"]`);
  if (!inside) {
    return fetch(name);
  }
  return Promise.resolve().then(() => new Response(
    new Blob([decode(inside.textContent.trim())]).stream().pipeThrough(new DecompressionStream("gzip")),
    { headers: { "Content-Type": fileTypes[name.split(".").pop()] } }));
}

// The two languages' texts. The page holds only the few it may need before
// they arrive (why it does not work, the printed link) and fetches each
// language's file when it is first shown: its markup is in Polish already.
const texts = JSON.parse(byId("texts").textContent);
let language = "pl";
const words = () => texts[language];
const textsLoaded = (lang) => typeof texts[lang].title === "string";
function loadTexts(lang) {
  if (textsLoaded(lang)) {
    return Promise.resolve();
  }
  return fetchFile(`texts.${lang}.json`)
    .then((response) => (response.ok ? response.json() : Promise.reject(new Error(response.statusText))))
    .then((loaded) => { Object.assign(texts[lang], loaded); });
}
// A text with its {placeholders} filled in.
const fillIn = (template, values) => template.replace(/\{(\w+)\}/g, (_, key) => values[key]);

// Whether what a part shows differs from what it showed last (which is
// then remembered): a keystroke changes few parts, and redrawing the others
// would cost a phone its frame. `state` is what the part is drawn from.
const shownStates = new Map();
function changedSinceShown(part, ...state) {
  const key = JSON.stringify(state);
  if (shownStates.get(part) === key) {
    return false;
  }
  shownStates.set(part, key);
  return true;
}

// Elements emptied and hidden, their data attributes gone.
function hideAll(ids) {
  ids.forEach((id) => {
    const element = byId(id);
    if (element.hidden && !element.firstChild && Object.keys(element.dataset).length === 0) {
      return;  // as it is: most keystrokes hide what is hidden
    }
    Object.keys(element.dataset).forEach((key) => delete element.dataset[key]);
    element.textContent = "";
    element.hidden = true;
  });
}

// A text shown in an element, with its data attributes.
function showText(id, text, data = {}) {
  const element = byId(id);
  Object.assign(element.dataset, data);
  element.textContent = text;
  element.hidden = false;
}

// A span of its own class, for what a printout leaves out or keeps once.
function part(className, text) {
  const span = document.createElement("span");
  span.className = className;
  span.textContent = text;
  return span;
}

// A list item with its data attributes ("" leaves one out).
function listItem(text, data) {
  const item = document.createElement("li");
  item.textContent = text;
  Object.entries(data).forEach(([key, value]) => {
    if (value !== "") {
      item.dataset[key] = value;
    }
  });
  return item;
}

// What a screen reader reads with a field: its hint, a warning about it and
// its message, those shown.
function describe(id) {
  const shown = [byId(id + "_hint"), ...document.querySelectorAll(`[data-for="${id}"]`), byId(id + "_error")]
    .filter((element) => element && !element.hidden).map((element) => element.id);
  const described = shown.join(" ");
  if (described === (byId(id).getAttribute("aria-describedby") || "")) {
    return;  // as it is
  }
  if (shown.length > 0) {
    byId(id).setAttribute("aria-describedby", described);
  } else {
    byId(id).removeAttribute("aria-describedby");
  }
}
