// The page's script and the browser tests, by ESLint's recommended rules.
// The page's scripts are classic scripts that share one global scope, in
// the order web/CMakeLists.txt puts them together: each file may use what
// another declares at its top level, and nothing else undeclared.
import { readdirSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import js from "@eslint/js";
import globals from "globals";

const scriptDir = fileURLToPath(new URL("../../web/script/", import.meta.url));
const shared = {};
for (const file of readdirSync(scriptDir).filter((name) => name.endsWith(".js"))) {
  const text = readFileSync(scriptDir + file, "utf8");
  for (const [, name] of text.matchAll(/^(?:async\s+)?(?:function\*?|const|let|var|class)\s+([A-Za-z_$][\w$]*)/gm)) {
    shared[name] = "writable";
  }
}

export default [
  js.configs.recommended,
  {
    files: ["web/script/**/*.js"],
    languageOptions: {
      sourceType: "script",
      ecmaVersion: 2022,
      globals: { ...globals.browser, ...shared, qrcode: "readonly" },
    },
    rules: {
      // What one file declares for the others is used there.
      "no-unused-vars": ["error", { vars: "local", args: "after-used" }],
      "no-redeclare": ["error", { builtinGlobals: false }],
    },
  },
  {
    files: ["tests/web/**/*.mjs", "bench/**/*.mjs"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
  },
];
