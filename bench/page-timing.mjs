// Times of the web page in headless Chromium (Debian's chromium, driven by
// puppeteer-core from tests/web; run `npm ci --prefix tests/web` first):
//   - from navigation to the first result: the page opened, and the three
//     answers given the moment the calculator can answer (its module compiled
//     and started), until the results carry the worked example's data-value
//     (off the screen they follow just after the frame that shows the keys);
//   - from a keystroke to the updated results: the time from the key's
//     keydown event to the end of the page's own handling of the input
//     (reading, formulas, writing and the page's text all updated) and of
//     the layout that it causes; once as the page opens, once with every aid
//     open and Chromium's CPU throttled 4× (a phone's processor), keys 100 ms
//     apart; and there also the whole work of the keystroke, from its keydown
//     until the page has settled (the parts written just after the frame and
//     the address included: #page_link's data-pending gone);
//   - calls into the module per keystroke, counted by wrapping its exports
//     (a figure that does not depend on the machine's load).
// Each figure is the median of RUNS page loads or keystrokes. The page is a
// file, or the address of the hosted site (bench/lighthouse.mjs serves it);
// from the second load on, the site's service worker answers.
// Usage: node bench/page-timing.mjs [page or http address] [runs]
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");

const address = process.argv[2] || "build/web/winding_calculator.html";
const hosted = /^https?:/.test(address);
const pagePath = hosted ? null : resolve(address);
const pageUrl = hosted ? address : pathToFileURL(pagePath).href;
const runs = Number(process.argv[3] || 50);
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * q)];
const median = (values) => quantile(values, 0.5);

const profile = mkdtempSync(join(tmpdir(), "winding-timing-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,
  args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
try {
  const page = await browser.newPage();
  // Every call into the module counted, by name.
  await page.evaluateOnNewDocument(() => {
    window.moduleCalls = {};
    const counted = (result) => {
      const exports = {};
      for (const [name, value] of Object.entries(result.instance.exports)) {
        exports[name] = typeof value !== "function" ? value : (...args) => {
          window.moduleCalls[name] = (window.moduleCalls[name] || 0) + 1;
          return value(...args);
        };
      }
      return { module: result.module, instance: { exports } };
    };
    for (const name of ["instantiate", "instantiateStreaming"]) {
      const original = WebAssembly[name];
      WebAssembly[name] = (...args) => original(...args).then(counted);
    }
  });
  // As soon as the calculator can answer, the three answers arrive at once;
  // the first result is there when the last input event has been handled.
  await page.evaluateOnNewDocument(() => {
    new PerformanceObserver((marks, observer) => {
      if (!marks.getEntriesByName("calculator-ready").length) {
        return;
      }
      observer.disconnect();
      // The results off the screen follow just after the frame: the first
      // result is there when they carry it.
      const turns = document.getElementById("secondary_turns");
      const arrived = () => {
        if (turns.dataset.value === "0.3975" && window.firstResultAt === undefined) {
          window.firstResultAt = performance.now();
        }
      };
      new MutationObserver(arrived).observe(turns, { attributes: true });
      for (const [id, answer] of [["power", "100"], ["core_area", "10"], ["secondary_voltage", "12"]]) {
        const field = document.getElementById(id);
        field.value = answer;
        field.dispatchEvent(new Event("input"));
      }
      arrived();
    }).observe({ entryTypes: ["mark"] });
  });
  const firstResult = [];
  for (let i = 0; i < runs; i += 1) {
    await page.goto(pageUrl);
    await page.waitForFunction(() => window.firstResultAt !== undefined);
    firstResult.push(await page.evaluate(() => window.firstResultAt));
  }

  // Keystrokes: the page's input handler runs first, then this one, which
  // also has the browser lay out what the handler changed (as it must
  // before the next frame), so that the time is the whole of the work.
  async function keystrokes(pause = 0) {
    await page.evaluate(() => {
      const field = document.getElementById("power");
      const link = document.getElementById("page_link");
      window.keystrokeTimes = [];
      window.settledTimes = [];
      const settled = () => {
        void document.body.getBoundingClientRect();
        window.settledTimes.push(performance.now() - window.keyDownAt);
      };
      field.addEventListener("keydown", (event) => { window.keyDownAt = event.timeStamp; });
      field.addEventListener("input", () => {
        void document.body.getBoundingClientRect();  // style and layout, now
        window.keystrokeTimes.push(performance.now() - window.keyDownAt);
        if (link.dataset.pending === undefined) {
          settled();  // nothing left for after the frame
        }
      });
      new MutationObserver(() => {
        if (link.dataset.pending === undefined) {
          settled();
        }
      }).observe(link, { attributes: true, attributeFilter: ["data-pending"] });
    });
    await page.focus("#power");
    await page.evaluate(() => { window.moduleCalls = {}; });
    for (let i = 0; i < runs; i += 1) {
      await page.keyboard.press(i % 2 === 0 ? "Digit5" : "Backspace");
      if (pause > 0) {
        await new Promise((resolve) => setTimeout(resolve, pause));
      }
    }
    return { times: await page.evaluate(() => window.keystrokeTimes), settled: await page.evaluate(() => window.settledTimes),
             calls: await page.evaluate(() => window.moduleCalls) };
  }
  const { times: keystroke, calls } = await keystrokes();
  const callsPerKeystroke = Object.values(calls).reduce((sum, count) => sum + count, 0) / runs;

  // A phone's processor: Chromium's CPU throttled 4×, with every aid open
  // and everything they show (a standard core, ±U rails, the voltage aid,
  // a frequency and three windings).
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#power=300&core_area=1%2C24979&secondary_voltage=40&secondary_arrangement=symmetric` +
                  "&secondary_voltage_2=15&secondary_current_2=1&secondary_arrangement_2=symmetric" +
                  "&secondary_voltage_3=15&secondary_current_3=0.5&core_shape=standard&standard_core=ETD39" +
                  "&switching_frequency=70&dc_output_voltage=38&rectifier=schottky");
  await page.waitForSelector("html[data-calculator=ready]");
  await page.evaluate(() => document.querySelectorAll("details").forEach((details) => { details.open = true; }));
  const session = await page.createCDPSession();
  await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  // Keys 100 ms apart, a fast typist's pace.
  const { times: throttled, settled } = await keystrokes(100);
  await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });

  if (!hosted) {
    const modulePath = pagePath.replace(/\.html$/, ".wasm");
    console.log(`page: ${statSync(pagePath).size} bytes; module: ${statSync(modulePath).size} bytes`);
  }
  console.log(`${pageUrl}:`);
  console.log(`navigation to the first result: median ${median(firstResult).toFixed(1)} ms ` +
              `(min ${Math.min(...firstResult).toFixed(1)}, max ${Math.max(...firstResult).toFixed(1)}) over ${runs} loads`);
  console.log(`keystroke to updated results: median ${median(keystroke).toFixed(2)} ms, ` +
              `90% within ${quantile(keystroke, 0.9).toFixed(2)} ms (max ${Math.max(...keystroke).toFixed(2)}) ` +
              `over ${keystroke.length} keystrokes; goal: one frame, 16 ms`);
  console.log(`the same at 4× CPU throttling, every aid open (a phone): median ${median(throttled).toFixed(2)} ms, ` +
              `90% within ${quantile(throttled, 0.9).toFixed(2)} ms (max ${Math.max(...throttled).toFixed(2)}) ` +
              `over ${throttled.length} keystrokes; goal: 90% within 16 ms`);
  console.log(`its whole work, until the page has settled: median ${median(settled).toFixed(2)} ms, ` +
              `90% within ${quantile(settled, 0.9).toFixed(2)} ms (max ${Math.max(...settled).toFixed(2)}) ` +
              `over ${settled.length} keystrokes; goal: 90% within 50 ms`);
  console.log(`calls into the module per keystroke: ${callsPerKeystroke} (` +
              Object.entries(calls).sort((a, b) => b[1] - a[1])
                .map(([name, count]) => `${count / runs} ${name}`).join(", ") + ")");
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
