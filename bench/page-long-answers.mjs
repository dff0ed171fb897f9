// The web page with very long answers: a link whose power is 1 followed by
// N zeros (N = 10 000, 300 000 and 1 000 000), opened in headless Chromium
// (Debian's chromium, puppeteer-core from tests/web). For each N: the time
// from navigation until the calculator has answered (the field's message
// shown), and the time one keystroke at the end of that answer takes, from
// its keydown to the end of the page's own handling. Medians of RUNS.
// Usage: node bench/page-long-answers.mjs [page] [runs]
import { createRequire } from "node:module";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { launchChromium } = await import(new URL("../tests/web/harness.mjs", import.meta.url));
require("puppeteer-core");  // the harness's driver, from tests/web

const pageUrl = pathToFileURL(resolve(process.argv[2] || "build/web/winding_calculator.html")).href;
const runs = Number(process.argv[3] || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const profile = mkdtempSync(join(tmpdir(), "winding-long-"));
const browser = await launchChromium("/usr/bin/chromium", profile);
try {
  const page = await browser.newPage();
  for (const zeros of [10000, 300000, 1000000]) {
    const opened = [];
    const editing = [];
    const handling = [];
    let message = "";
    for (let run = 0; run < runs; run += 1) {
      await page.goto("about:blank");
      await page.goto(`${pageUrl}#power=1${"0".repeat(zeros)}&core_area=10&secondary_voltage=12`);
      await page.waitForSelector("html[data-calculator=ready]", { timeout: 120000 });
      opened.push(await page.evaluate(() => performance.getEntriesByName("calculator-ready")[0].startTime));
      message = await page.$eval("#power_error", (e) => e.textContent);
      await page.evaluate(() => {
        const field = document.getElementById("power");
        field.addEventListener("keydown", (event) => { window.keyDownAt = event.timeStamp; });
        // Before the page's handler (capture), and after it.
        document.addEventListener("input", () => { window.inputAt = performance.now(); }, true);
        field.addEventListener("input", () => {
          window.keystroke = [window.inputAt - window.keyDownAt, performance.now() - window.inputAt];
        });
        field.focus();
        field.setSelectionRange(field.value.length, field.value.length);
      });
      await page.keyboard.press("Digit5");
      await page.keyboard.press("Backspace");
      const [edited, handled] = await page.evaluate(() => window.keystroke);
      editing.push(edited);
      handling.push(handled);
    }
    console.log(`1 and ${zeros} zeros: link opens in ${median(opened).toFixed(0)} ms, ` +
                `a keystroke: the browser's editing ${median(editing).toFixed(1)} ms, ` +
                `the page's handling ${median(handling).toFixed(1)} ms (medians of ${runs}); ` +
                `the field says: ${JSON.stringify(message)}`);
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
