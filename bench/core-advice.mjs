// Cost of "Which core?" in the page's WebAssembly module: one view with the
// list open, through the page's own bridge, for supplies that stop early
// (ten cores found among the smallest) and for one that tries every core
// of the table (100 kW: none suits), against the same view with the list
// closed. Each figure is the median of RUNS views. Under node by default;
// with a Chromium, in the one-file page (build/web/winding_calculator.html
// beside the module) with the CPU throttled 4x (a phone's processor),
// where the page works the list out after typing pauses.
// Usage: node bench/core-advice.mjs [module.wasm] [runs] [chromium]
import { createRequire } from "node:module";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import vm from "node:vm";

const modulePath = process.argv[2] || "build/web/winding_calculator.wasm";
const runs = Number(process.argv[3] || 50);
const chromium = process.argv[4];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const supplies = [
  ["200 W ±35 V, 50 kHz, all families", [["power", "200"], ["secondary_voltage", "35"],
                                        ["secondary_arrangement", "symmetric"]]],
  ["300 W ±40 V, 70 kHz, all families", [["power", "300"], ["secondary_voltage", "40"],
                                        ["secondary_arrangement", "symmetric"], ["switching_frequency", "70"]]],
  ["100 W 12 V, 100 kHz, E cores", [["power", "100"], ["secondary_voltage", "12"],
                                    ["switching_frequency", "100"], ["core_advice_family", "E"]]],
  ["800 W ±60 V full bridge, 60 kHz, all families", [["power", "800"], ["secondary_voltage", "60"],
                                                    ["secondary_arrangement", "symmetric"], ["converter", "full_bridge"],
                                                    ["switching_frequency", "60"]]],
  ["400 W ±35 V 12 V push-pull, 40 kHz, all families", [["power", "400"], ["secondary_voltage", "35"],
                                                       ["secondary_arrangement", "symmetric"],
                                                       ["converter", "push_pull_12"], ["switching_frequency", "40"]]],
  ["400 W ±35 V 12 V push-pull, 40 kHz, no insulation, all families (rings too)",
   [["power", "400"], ["secondary_voltage", "35"], ["secondary_arrangement", "symmetric"],
    ["converter", "push_pull_12"], ["switching_frequency", "40"], ["insulation", "none"]]],
  ["100 kW 40 V, 50 kHz, all families (every core tried)", [["power", "100000"], ["secondary_voltage", "40"]]],
];
// Each supply's times, by `view(fields)` returning the view and its time.
async function report(view, where) {
  for (const [name, fields] of supplies) {
    const time = async (asked) => {
      const times = [];
      let shown = null;
      for (let i = 0; i < runs; i += 1) {
        const { ms, result } = await view(asked);
        times.push(ms);
        shown = result;
      }
      return { ms: median(times), view: shown };
    };
    const closed = await time(fields);
    const open = await time([...fields, ["core_advice", "open"]]);
    const advice = open.view.core_advice;
    console.log(`${name}: ${advice.tried} cores tried, ${advice.cores.length} listed; ` +
                `view with the list open ${open.ms.toFixed(2)} ms, closed ${closed.ms.toFixed(2)} ms ` +
                `(${where}, median of ${runs})`);
  }
}

if (!chromium) {
  const exports = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(modulePath)), {}).exports;
  exports._initialize();
  const bridgeSource = readFileSync(new URL("../web/script/bridge.js", import.meta.url), "utf8");
  const calculator = vm.runInThisContext(`(() => {\n${bridgeSource}\nreturn moduleBridge;\n})()`)(exports);
  // The standard cores, as the page hands them over once it has fetched them.
  calculator.loadCores(readFileSync(new URL("../web/standard_cores.txt", import.meta.url)));
  await report(async (fields) => {
    const start = performance.now();
    const result = calculator.view(fields);
    return { ms: performance.now() - start, result };
  }, "node");
} else {
  const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
  const puppeteer = require("puppeteer-core");
  const profile = mkdtempSync(join(tmpdir(), "winding-advice-"));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  try {
    const page = await browser.newPage();
    // The page's module as it instantiates it, kept for the bridge below.
    await page.evaluateOnNewDocument(() => {
      for (const name of ["instantiate", "instantiateStreaming"]) {
        const original = WebAssembly[name];
        WebAssembly[name] = (...args) => original(...args).then((result) => {
          window.benchExports = result.instance.exports;
          return result;
        });
      }
    });
    const pagePath = join(dirname(resolve(modulePath)), "winding_calculator.html");
    await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });
    await page.waitForFunction(() => document.documentElement.dataset.calculator === "ready");
    const bridgeSource = readFileSync(new URL("../web/script/bridge.js", import.meta.url), "utf8");
    await page.evaluate(`${bridgeSource}\nwindow.benchCalculator = moduleBridge(window.benchExports);`);
    await page.evaluate((table) => window.benchCalculator.loadCores(new TextEncoder().encode(table)),
                        readFileSync(new URL("../web/standard_cores.txt", import.meta.url), "utf8"));
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    // The page's own bridge on the page's module, timed in the page.
    await report((fields) => page.evaluate((asked) => {
      const start = performance.now();
      const result = window.benchCalculator.view(asked);
      return { ms: performance.now() - start, result: { core_advice: result.core_advice } };
    }, fields), "Chromium, CPU 4x throttled");
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
