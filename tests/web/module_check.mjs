// The web page's WebAssembly module against the console's build: the same
// result bits and the same texts for every input of `formula_dump` (every
// combination of the special values, then a repeatable sequence), through
// the page's own bridge to the module (web/script/bridge.js).
//
// Usage: node module_check.mjs module.wasm formula_dump count
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { createInterface } from "node:readline";
import vm from "node:vm";

const [modulePath, dumpPath, count] = process.argv.slice(2);
if (!modulePath || !dumpPath || !count) {
  console.error("usage: node module_check.mjs module.wasm formula_dump count");
  process.exit(2);
}

const module = new WebAssembly.Module(readFileSync(modulePath));
const imports = WebAssembly.Module.imports(module);
if (imports.length > 0) {
  console.error(`the module imports ${imports.map((i) => `${i.module}.${i.name}`).join(", ")}`);
  process.exit(1);
}
const exports = new WebAssembly.Instance(module, {}).exports;
exports._initialize();
// The bridge is a plain script of the page's: run here as the page runs it.
const bridgeSource = readFileSync(new URL("../../web/script/bridge.js", import.meta.url), "utf8");
const moduleBridge = vm.runInThisContext(`(() => {\n${bridgeSource}\nreturn moduleBridge;\n})()`);
const calculator = moduleBridge(exports);

// "i1 i2 i3 -> r1 r2 r3 r4 | t1 t2 t3 t4" from the console's build.
const dump = spawn(dumpPath, [count, "--texts"], { stdio: ["ignore", "pipe", "inherit"] });
let lines = 0;
let differences = 0;
for await (const line of createInterface({ input: dump.stdout })) {
  lines += 1;
  const [inputs, rest] = line.split(" -> ");
  const [power, coreArea, secondaryVoltage] = inputs.split(" ").map((bits) => parseInt(bits, 16));
  const actual = calculator.consoleResults(power, coreArea, secondaryVoltage);
  if (actual !== rest.replace(/\r$/, "") && ++differences <= 10) {
    console.error(`input ${inputs}\n  console: ${rest}\n  module:  ${actual}`);
  }
}
const status = await new Promise((done) => dump.on("close", done));
console.log(`compared ${lines} inputs, ${differences} with other result bits or texts`);
process.exit(status === 0 && lines > 0 && differences === 0 ? 0 : 1);
