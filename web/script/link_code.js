// The page's link as a QR code on the printed sheet (#link_code, shown only
// on paper), so that a phone reopens the design from the bench card. Drawn
// with the qrcode-generator library (web/vendor/qrcode-generator/) as one
// SVG path of its dark modules: no markup from text. Worked out just
// before printing (tens of milliseconds on a phone: never while typing, nor
// as the page opens). With the code drawn, the footer's printed link is the
// page's address, the design being in the code; a link longer than a code
// holds is printed whole.

// Only an address a phone can open is drawn: from a file on disk the
// sheet says how to share the design instead.
const shareable = () => location.protocol === "http:" || location.protocol === "https:";

// The library as text, run only when first needed: nothing of it is parsed
// as the page opens, and its script is allowed by its hash. The one-file
// page has it inside; the site fetches it (qrcode.js) once there is a
// design to print, when the browser is idle, or at the latest from the
// page's print button, so that the browser's own print command finds it
// too (offline, from the worker's copy: a request made while printing
// cannot wait for it).
let codeLibrary = null;
// The library's text as the page's policy hashes it: after a line break,
// as it stands inside the one-file page.
const asHashed = (text) => (text === null ? null : "\n" + text);
function loadCodeLibrary() {
  const inside = byId("qr_library");
  if (codeLibrary === null && inside) {
    codeLibrary = inside.textContent;
  }
  if (codeLibrary !== null || !shareable()) {
    return Promise.resolve();
  }
  return fetch("qrcode.js").then((response) => (response.ok ? response.text() : null))
    .then((text) => { codeLibrary = codeLibrary ?? asHashed(text); }, () => {});
}

let codeLibraryAsked = false;
function loadCodeLibrarySoon() {
  if (!codeLibraryAsked) {
    codeLibraryAsked = true;
    if (window.requestIdleCallback) {
      requestIdleCallback(() => loadCodeLibrary());
    } else {
      setTimeout(() => loadCodeLibrary(), 0);
    }
  }
}

function runCodeLibrary() {
  if (typeof qrcode === "function") {
    return true;
  }
  if (codeLibrary === null) {
    // Printed by the browser's command before the page fetched it (online).
    const request = new XMLHttpRequest();
    request.open("GET", "qrcode.js", false);
    try {
      request.send();
      codeLibrary = request.status === 200 ? asHashed(request.responseText) : null;
    } catch {
      codeLibrary = null;
    }
  }
  if (codeLibrary === null) {
    return false;
  }
  const script = document.createElement("script");
  script.textContent = codeLibrary;
  document.head.append(script);
  return typeof qrcode === "function";
}

function drawLinkCode() {
  loadCodeLibrary();
  const link = location.href;
  const svg = byId("link_code");
  svg.querySelectorAll("path").forEach((path) => path.remove());
  const fromFile = byId("link_from_file");
  fromFile.hidden = shareable();
  if (!shareable()) {
    svg.setAttribute("hidden", "");
    fromFile.textContent = words().link_from_file;
    // The file's own path is of no use elsewhere: the design is the rest.
    byId("page_link").textContent = location.hash || link;
    return;
  }
  let code = null;
  try {
    if (!runCodeLibrary()) {
      throw new Error("no QR code library");
    }
    code = qrcode(0, "M");  // the smallest version that holds it; 15 % may be lost
    code.addData(link);
    code.make();
  } catch {
    svg.setAttribute("hidden", "");  // longer than a QR code holds: the printed link alone
    return;
  }
  const count = code.getModuleCount();
  const quiet = 4;  // the quiet zone the standard asks for, in modules
  const size = count + 2 * quiet;
  let outline = "";
  for (let row = 0; row < count; row += 1) {
    for (let column = 0; column < count; column += 1) {
      if (code.isDark(row, column)) {
        outline += `M${column + quiet} ${row + quiet}h1v1h-1z`;
      }
    }
  }
  const path = document.createElementNS("http://www.w3.org/2000/svg", "path");
  path.setAttribute("d", outline);
  svg.setAttribute("viewBox", `0 0 ${size} ${size}`);
  svg.append(path);
  svg.removeAttribute("hidden");  // SVG: no .hidden
  // The design is in the code: the sheet's text names the page it opens.
  byId("page_link").textContent = `${link.split("#")[0]} ${words().link_in_code}`;
}
