// What the browser tests share: Debian's chromium, headless, with a profile
// of its own and none of its background connections (this machine's network
// refuses them), and checks that collect failures and end the run with them.
import puppeteer from "puppeteer-core";

export function launchChromium(executablePath, userDataDir) {
  return puppeteer.launch({
    executablePath,
    headless: true,
    userDataDir,
    // Chromium's sandbox does not start as root (CI runs so); for any other
    // user it stays on.
    args: [
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ],
  });
}

// check(condition, what), checkEqual(expected, actual, what) (compared as
// JSON), and finish(message): exit status 1 after any failure.
export function checks() {
  const failures = [];
  const check = (condition, what) => {
    if (!condition) {
      failures.push(what);
      console.error(`FAILED: ${what}`);
    }
  };
  const checkEqual = (expected, actual, what) => {
    check(JSON.stringify(expected) === JSON.stringify(actual),
          `${what}: expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
  };
  const finish = (message) => {
    if (failures.length > 0) {
      console.error(`${failures.length} check(s) failed`);
      process.exit(1);
    }
    console.log(message);
  };
  return { check, checkEqual, finish };
}

// The bytes each file of the page took on the wire, from Chromium's network
// log, as they finish: [{file, bytes, blocking}], the file named as under
// `base` (index.html for `base` itself); `blocking` for the page itself and
// what holds its first paint back (Chromium's render-blocking styles and
// scripts): the files the browser must have before it shows anything,
// however fast the rest comes. Call before the page is opened.
export async function recordTransfers(page, base) {
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  const requests = new Map();
  const loaded = [];
  cdp.on("Network.requestWillBeSent", ({ requestId, request, type, renderBlockingBehavior }) => requests.set(
    requestId, { url: request.url,
                 blocking: type === "Document" || ["Blocking", "InBodyParserBlocking"].includes(renderBlockingBehavior) }));
  cdp.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
    const { url = "", blocking = false } = requests.get(requestId) || {};
    loaded.push({ file: url.replace(base, "").split("#")[0] || "index.html", bytes: encodedDataLength, blocking });
  });
  return { cdp, loaded };
}
