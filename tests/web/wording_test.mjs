// The script's wording, from named view-JSON examples (fixtures/*.json):
// each example's view is put on the page by the script's own functions,
// as the module's answer would be, and what the plan and the bench card
// then say is compared, text for text, with the example's "expect". The
// module is not asked: a fixture is a view the script must put into words.
//
// node wording_test.mjs PAGE.html CHROMIUM
import { readdirSync, readFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, checks } from "./harness.mjs";

const [pagePath, chromium] = process.argv.slice(2);
const fixtureDir = new URL("./fixtures/", import.meta.url);
const fixtures = readdirSync(fixtureDir).filter((name) => name.endsWith(".json"))
  .map((name) => ({ name, ...JSON.parse(readFileSync(new URL(name, fixtureDir), "utf8")) }));

const { checkEqual, finish } = checks();
const profile = mkdtempSync(join(tmpdir(), "wording-"));
const browser = await launchChromium(chromium, profile);
try {
  const page = await browser.newPage();
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(String(error)));
  // The built page's markup and texts, without its script; then the
  // script's helpers and the two parts under test, at the global scope.
  await page.setBypassCSP(true);
  await page.setJavaScriptEnabled(false);
  await page.goto(pathToFileURL(pagePath).href, { waitUntil: "load" });
  await page.setJavaScriptEnabled(true);
  const scriptDir = new URL("../../web/script/", import.meta.url);
  await page.addScriptTag({ content: ["helpers.js", "plan.js", "bench.js"]
    .map((name) => readFileSync(new URL(name, scriptDir), "utf8")).join("\n") });
  await page.evaluate(() => Promise.all([loadTexts("pl"), loadTexts("en")]));  // eslint-disable-line no-undef
  for (const fixture of fixtures) {
    const said = await page.evaluate((view, lang) => {
      // The page's own language switch, without a keystroke's redraw.
      language = lang;  // eslint-disable-line no-undef
      showWindingPlan(view);  // eslint-disable-line no-undef
      showBench(view);  // eslint-disable-line no-undef
      const text = (id) => document.getElementById(id).textContent.replace(/\u00a0/g, " ");
      const card = document.getElementById("bench_card");
      const build = document.getElementById("winding_build");
      return {
        heading: text("plan_heading"),
        windings: [...document.querySelectorAll("#plan_windings li")].map((li) => li.textContent.replace(/\u00a0/g, " ")),
        checks: [...document.querySelectorAll("#plan_checks li")].map((li) => li.textContent.replace(/\u00a0/g, " ")),
        bench_heading: card.hidden ? null : text("bench_heading"),
        bench_build: card.hidden ? null : text("winding_build"),
        bench_data: card.hidden ? null : { reason: build.dataset.reason || "", point_khz: card.dataset.pointKhz },
      };
    }, fixture.view, fixture.language);
    for (const [part, expected] of Object.entries(fixture.expect)) {
      checkEqual(expected, said[part], `${fixture.name}: ${part}`);
    }
  }
  checkEqual("", pageErrors.join(" "), "script errors");
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
finish(`${fixtures.length} named views worded as expected`);
