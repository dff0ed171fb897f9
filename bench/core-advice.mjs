// Cost of "Which core?" in the page's WebAssembly module under node: one
// view with the list open, through the page's own bridge, for supplies that
// stop early (ten cores found among the smallest) and for one that tries
// every core of the table (100 kW: none suits), against the same view with
// the list closed. Each figure is the median of RUNS views.
// Usage: node bench/core-advice.mjs [module.wasm] [runs]
import { readFileSync } from "node:fs";
import vm from "node:vm";

const modulePath = process.argv[2] || "build/web/winding_calculator.wasm";
const runs = Number(process.argv[3] || 50);
const exports = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(modulePath)), {}).exports;
exports._initialize();
const bridgeSource = readFileSync(new URL("../web/script/bridge.js", import.meta.url), "utf8");
const calculator = vm.runInThisContext(`(() => {\n${bridgeSource}\nreturn moduleBridge;\n})()`)(exports);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const supplies = [
  ["200 W ±35 V, 50 kHz, all families", [["power", "200"], ["secondary_voltage", "35"],
                                        ["secondary_arrangement", "symmetric"]]],
  ["300 W ±40 V, 70 kHz, all families", [["power", "300"], ["secondary_voltage", "40"],
                                        ["secondary_arrangement", "symmetric"], ["switching_frequency", "70"]]],
  ["100 W 12 V, 100 kHz, E cores", [["power", "100"], ["secondary_voltage", "12"],
                                    ["switching_frequency", "100"], ["core_advice_family", "E"]]],
  ["100 kW 40 V, 50 kHz, all families (every core tried)", [["power", "100000"], ["secondary_voltage", "40"]]],
];
const time = (fields) => {
  const times = [];
  let view = null;
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    view = calculator.view(fields);
    times.push(performance.now() - start);
  }
  return { ms: median(times), view };
};
for (const [name, fields] of supplies) {
  const closed = time(fields);
  const open = time([...fields, ["core_advice", "open"]]);
  const advice = open.view.core_advice;
  console.log(`${name}: ${advice.tried} cores tried, ${advice.cores.length} listed; ` +
              `view with the list open ${open.ms.toFixed(2)} ms, closed ${closed.ms.toFixed(2)} ms (median of ${runs})`);
}
