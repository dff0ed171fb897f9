// Lighthouse on the hosted site, as a phone sees it: build/web/site/ served
// by nginx under a sub-path with its .gz files (tests/web/static_host.mjs),
// Lighthouse's default mobile settings (a mid-range phone, simulated slow
// 4G), run RUNS times; prints the median of each category's score and of
// first and largest contentful paint, total blocking time and time to
// interactive, and the sizes of the page and the module, raw and as served
// (gzip -9).
// Then the navigation to the first result on the served site (page-timing).
// Fails when the median of accessibility, best practices or SEO is below
// 100: those scores depend on the page alone. Performance (goal: 100) and
// the times are reported and never fail a run: Lighthouse simulates a slow
// phone from the times it observes here, and on a shared 2-core machine the
// same page has scored from 88 to 100 depending on what else ran.
//
// Needs Debian's chromium and nginx-light, and
//   npm ci --prefix bench/web; npm ci --prefix tests/web
// Usage: node bench/lighthouse.mjs [site folder] [runs]
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startStaticHost } from "../tests/web/static_host.mjs";

const require = createRequire(new URL("web/package.json", import.meta.url));
const { default: lighthouse } = await import(require.resolve("lighthouse"));
const chromeLauncher = await import(require.resolve("chrome-launcher"));

const site = resolve(process.argv[2] || "build/web/site");
const runs = Number(process.argv[3] || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const host = await startStaticHost({ folder: site, path: "/tools/uzwojenia/" });
const profile = mkdtempSync(join(tmpdir(), "winding-lighthouse-"));
const chrome = await chromeLauncher.launch({
  chromePath: "/usr/bin/chromium",
  userDataDir: profile,
  chromeFlags: ["--headless=new", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const categories = ["performance", "accessibility", "best-practices", "seo"];
const audits = [["first-contentful-paint", "first contentful paint", "ms"],
                ["largest-contentful-paint", "largest contentful paint", "ms"],
                ["total-blocking-time", "total blocking time", "ms"],
                ["interactive", "time to interactive", "ms"],
                ["max-potential-fid", "max potential first input delay", "ms"]];
const scores = Object.fromEntries(categories.map((c) => [c, []]));
const times = Object.fromEntries(audits.map(([id]) => [id, []]));
const shortfalls = new Set();
try {
  for (let i = 0; i < runs; i += 1) {
    const { lhr } = await lighthouse(host.url, { port: chrome.port, output: "json", logLevel: "error" });
    for (const category of categories) {
      const score = Math.round(lhr.categories[category].score * 100);
      scores[category].push(score);
      if (score < 100) {
        Object.values(lhr.audits)
          .filter((audit) => audit.score !== null && audit.score < 1 &&
                             lhr.categories[category].auditRefs.some((ref) => ref.id === audit.id && ref.weight > 0))
          .forEach((audit) => shortfalls.add(`${category}: ${audit.id} (${audit.displayValue || audit.score})`));
      }
    }
    for (const [id] of audits) {
      times[id].push(lhr.audits[id].numericValue);
    }
  }
} finally {
  await chrome.kill();
  rmSync(profile, { recursive: true, force: true });
}

const gzipped = (file) => execFileSync("gzip", ["-9", "-n", "-c", file], { maxBuffer: 1 << 24 }).length;
console.log(`Lighthouse ${require("lighthouse/package.json").version}, mobile, ${host.url}, median of ${runs}:`);
for (const category of categories) {
  console.log(`  ${category}: ${median(scores[category])} (runs: ${scores[category].join(" ")})`);
}
for (const [id, name, unit] of audits) {
  console.log(`  ${name}: ${Math.round(median(times[id]))} ${unit} ` +
              `(runs: ${times[id].map(Math.round).join(" ")})`);
}
for (const name of ["index.html", "winding_calculator.wasm"]) {
  const file = join(site, name);
  console.log(`  ${name}: ${statSync(file).size} bytes, ${gzipped(file)} gzipped`);
}
[...shortfalls].forEach((shortfall) => console.log(`  below full marks: ${shortfall}`));

try {
  execFileSync(process.execPath, [new URL("page-timing.mjs", import.meta.url).pathname, host.url, "50"],
               { stdio: "inherit" });
} finally {
  await host.close();
}

// Only the scores that the machine's load does not move.
const targets = { accessibility: 100, "best-practices": 100, seo: 100 };
const missed = Object.keys(targets).filter((category) => median(scores[category]) < targets[category]);
if (median(scores.performance) < 100) {
  console.log(`performance ${median(scores.performance)}, below its goal of 100: reported, not a failure`);
}
if (missed.length > 0) {
  console.error(`below the target: ${missed.map((c) => `${c} (${targets[c]})`).join(", ")}`);
  process.exit(1);
}
