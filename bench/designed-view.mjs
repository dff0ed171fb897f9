// Cost of one view of a design on a known core, in the page's WebAssembly
// module under node, through the page's own bridge: the transformer
// designed, its rails worked as a circuit at the lowest, nominal and
// highest input (the push-pull's also open loop), its snubbers, every
// aid's figures. "Which core?" stays closed. Each figure is the median of
// RUNS views.
// Usage: node bench/designed-view.mjs [module.wasm] [runs]
import { readFileSync } from "node:fs";
import vm from "node:vm";

const modulePath = process.argv[2] || "build/web/winding_calculator.wasm";
const runs = Number(process.argv[3] || 50);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const supplies = [
  ["200 W ±35 V half-bridge, ETD 34, 50 kHz",
   [["power", "200"], ["core_area", "0,972585"], ["secondary_voltage", "35"], ["secondary_arrangement", "symmetric"],
    ["core_shape", "standard"], ["standard_core", "ETD34"]]],
  ["300 W ±40 V + ±15 V + 15 V half-bridge, ETD 39, 70 kHz",
   [["power", "300"], ["core_area", "1,24979"], ["secondary_voltage", "40"], ["secondary_arrangement", "symmetric"],
    ["secondary_voltage_2", "15"], ["secondary_current_2", "1"], ["secondary_arrangement_2", "symmetric"],
    ["secondary_voltage_3", "15"], ["secondary_current_3", "0,5"], ["switching_frequency", "70"],
    ["core_shape", "standard"], ["standard_core", "ETD39"]]],
  ["800 W ±60 V full bridge, ETD 49, 60 kHz",
   [["converter", "full_bridge"], ["power", "800"], ["core_area", "2,11191"], ["secondary_voltage", "60"],
    ["secondary_arrangement", "symmetric"], ["switching_frequency", "60"], ["core_shape", "standard"],
    ["standard_core", "ETD49"]]],
  ["400 W ±35 V + ±15 V 12 V push-pull, ETD 54, 40 kHz",
   [["converter", "push_pull_12"], ["power", "400"], ["core_area", "2,79988"], ["secondary_voltage", "35"],
    ["secondary_arrangement", "symmetric"], ["secondary_voltage_2", "15"], ["secondary_current_2", "0,3"],
    ["secondary_arrangement_2", "symmetric"], ["switching_frequency", "40"], ["core_shape", "standard"],
    ["standard_core", "ETD54"]]],
];

const exports = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(modulePath)), {}).exports;
exports._initialize();
const bridgeSource = readFileSync(new URL("../web/script/bridge.js", import.meta.url), "utf8");
const calculator = vm.runInThisContext(`(() => {\n${bridgeSource}\nreturn moduleBridge;\n})()`)(exports);
// The standard cores, as the page hands them over once it has fetched them.
calculator.loadCores(readFileSync(new URL("../web/standard_cores.txt", import.meta.url)));
for (const [name, fields] of supplies) {
  const times = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    calculator.view(fields);
    times.push(performance.now() - start);
  }
  console.log(`${name}: ${median(times).toFixed(2)} ms a view (node, median of ${runs})`);
}
