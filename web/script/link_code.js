// The page's link as a QR code on the printed sheet (#link_code, shown only
// on paper), so that a phone reopens the design from the bench card. Drawn
// with the qrcode-generator library (web/vendor/qrcode-generator/) as one
// SVG path of its dark modules: no markup from text. Worked out just
// before printing (tens of milliseconds on a phone: never while typing, nor
// as the page opens). With the code drawn, the footer's printed link is the
// page's address, the design being in the code; a link longer than a code
// holds is printed whole.

// The library is in the page as text, run only when first needed: nothing
// of it is parsed as the page opens. Its script is allowed by its hash.
function loadCodeLibrary() {
  if (typeof qrcode !== "function") {
    const script = document.createElement("script");
    script.textContent = byId("qr_library").textContent;
    document.head.append(script);
  }
}

function drawLinkCode() {
  loadCodeLibrary();
  const link = location.href;
  const svg = byId("link_code");
  svg.querySelectorAll("path").forEach((path) => path.remove());
  let code = null;
  try {
    code = qrcode(0, "M");  // the smallest version that holds it; 15 % may be lost
    code.addData(link);
    code.make();
  } catch {
    svg.hidden = true;  // longer than a QR code holds: the printed link alone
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
  svg.hidden = false;
  // The design is in the code: the sheet's text names the page it opens.
  byId("page_link").textContent = `${link.split("#")[0]} ${words().link_in_code}`;
}
