// The web page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core. Opens the built page from disk with every other request
// failing the test, types answers key by key and checks what a person and a
// screen reader get: the console's texts in data-value, the shown texts, the
// messages at the fields, the language switch, the keyboard order and a
// phone-sized screen without sideways scrolling; the standard wire under each
// diameter, thin strands in parallel and the whole turns to wind; the core
// measured with the aid (each shape, a hole, the three verdicts of the
// window), the secondary voltage from a DC output (each rectifier), the
// warning for mm² typed as cm², the hints under the labels; the answers in
// the address (typed, opened from a link, copied), the print button and the
// site's page opened from disk;
// one printed A4 page with what matters (from disk no QR code: the site's test
// reads it over http); axe-core finds no violation
// of WCAG 2.2 A/AA or of its best practices in either scheme and language,
// with and without messages shown. Saves a screenshot.
//
// Usage: node page_test.mjs page.html screenshot.png [chromium [story]]
// The checks are told as stories, each from a page of its own; a story's
// name runs that one alone (typing, links, salvaged-core, core-aid, standard-cores, layout, hints,
// window, heating, voltage-aid, halves, frequency, guards, bench, further,
// advice, converter, print).
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { checks, launchChromium } from "./harness.mjs";

const [pagePath, screenshotPath, chromium = "/usr/bin/chromium", onlyStory] = process.argv.slice(2);
if (!pagePath || !screenshotPath) {
  console.error("usage: node page_test.mjs page.html screenshot.png [chromium [story]]");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(pagePath)).href;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const { check, checkEqual, finish } = checks();

const fields = ["power", "core_area", "secondary_voltage"];
const results = ["primary_wire_diameter", "secondary_wire_diameter", "primary_turns", "secondary_turns"];
const nbsp = "\u00a0";

const profile = mkdtempSync(join(tmpdir(), "winding-page-"));
const browser = await launchChromium(chromium, profile);
try {
  const page = await browser.newPage();
  const requests = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (request.url().split("#")[0] === pageUrl) {
      request.continue();
    } else {
      requests.push(request.url());
      request.abort();
    }
  });
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(String(error)));

  await page.setViewport({ width: 800, height: 900 });
  await page.goto(pageUrl, { waitUntil: "load" });
  await page.waitForSelector("html[data-calculator=ready]", { timeout: 10000 });
  checkEqual("pl", await page.$eval("html", (html) => html.lang), "the page starts in Polish");
  // Each story starts from the page as first opened, in Polish; with a
  // story named, only that one runs.
  const stories = [];
  async function story(name, tell) {
    stories.push(name);
    if (onlyStory && onlyStory !== name) {
      return;
    }
    if (stories.length > 1) {
      await page.goto("about:blank");
      await page.setViewport({ width: 800, height: 900 });
      await page.goto(pageUrl, { waitUntil: "load" });
      await page.waitForSelector("html[data-calculator=ready]");
    }
    await tell();
  }

  // What the stories share: typing and settling, the states they read,
  // opening a link, axe.
  // Key by key; then what is off the screen is brought up to date, just
  // after the frame.
  async function settled() {
    await page.waitForFunction(() => document.getElementById("page_link").dataset.pending === undefined);
  }
  async function typeInto(id, text) {
    await page.click(`#${id}`, { clickCount: 3 });
    await page.keyboard.press("Backspace");
    if (text !== "") {
      await page.type(`#${id}`, text);
    }
    await settled();
  }
  // The other language; its texts may come from a file first.
  async function clickLanguage() {
    const before = await page.$eval("html", (html) => html.lang);
    await page.click("#language");
    await page.waitForFunction((lang) => document.documentElement.lang !== lang, {}, before);
    await settled();
  }
  async function resultState() {
    return page.evaluate((ids) => ids.map((id) => {
      const element = document.getElementById(id);
      return { value: element.getAttribute("data-value"), text: element.textContent };
    }), results);
  }
  const worked = [
    ["0.378475", `0,378475${nbsp}mm`],
    ["1.382", `1,382${nbsp}mm`],
    ["5.3", `5,3${nbsp}zw.`],
    ["0.3975", `0,3975${nbsp}zw.`],
  ];
  async function checkWorkedExample(what, shown = worked.map((w) => w[1])) {
    const state = await resultState();
    results.forEach((id, i) => {
      checkEqual(worked[i][0], state[i].value, `${what}: ${id} data-value`);
      if (shown) {
        checkEqual(shown[i], state[i].text, `${what}: ${id} text`);
      }
    });
  }
  async function planState() {
    return page.evaluate(() => ["primary_turns_wound", "secondary_turns_wound", "wound_voltage",
                                "primary_wire_strands", "secondary_wire_strands"].map((id) => {
      const element = document.getElementById(id);
      return [element.hidden ? null : element.textContent, { ...element.dataset }];
    }));
  }
  const workedPlan = (language) => JSON.stringify([
    [language === "pl" ? `w${nbsp}pełnych zwojach: 13${nbsp}zw.` : "whole turns: 13", { value: "13" }],
    [language === "pl" ? `w${nbsp}pełnych zwojach: 1${nbsp}zw.` : "whole turns: 1", { value: "1" }],
    [language === "pl" ? `napięcie wtórne: 12,3077${nbsp}V (odchyłka +2,6${nbsp}%)` : `secondary voltage: 12.3077${nbsp}V (+2.6%)`,
     { value: "12.3077", verdict: "off" }],
    [null, {}],
    [language === "pl"
      ? `lub 7${nbsp}×${nbsp}0,560${nbsp}mm równolegle (6${nbsp}×${nbsp}AWG${nbsp}23): przy ok.${nbsp}50${nbsp}kHz prąd płynie głównie przy powierzchni drutu`
      : `or 7 × 0.560${nbsp}mm in parallel (6 × AWG${nbsp}23): at about 50${nbsp}kHz the current flows near the wire's surface`,
     { count: "7", value: "0.560", awgCount: "6", awg: "23" }],
  ]);
  // Accessibility, as axe-core sees it, in every scheme and language, with
  // the results shown and with messages at the fields.
  async function axeViolations() {
    if (!(await page.evaluate(() => typeof window.axe === "object"))) {
      await page.evaluate(axeSource);  // through DevTools: the page's policy allows no script
    }
    return page.evaluate(async () => {
      // Parts off the screen are not laid out (content-visibility), so their
      // controls have no size to measure: laid out for the check.
      const skipped = [...document.querySelectorAll("*")]
        .filter((element) => getComputedStyle(element).contentVisibility === "auto");
      skipped.forEach((element) => { element.style.contentVisibility = "visible"; });
      const report = await window.axe.run(document, {
        runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa",
                                          "best-practice"] },
      });
      skipped.forEach((element) => { element.style.contentVisibility = ""; });
      return report.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
    });
  }
  async function coreState() {
    return page.evaluate(() => ({
      area: document.getElementById("core_area_from_size").dataset.value,
      window: document.getElementById("window_area").dataset.value,
      fill: [document.getElementById("window_fill").dataset.value, document.getElementById("window_fill").dataset.fits],
      fillText: document.getElementById("window_fill").textContent,
      coreField: document.getElementById("core_area").value,
      open: document.getElementById("core_help").open,
    }));
  }
  // The address once the page has written it (just after each keystroke).
  async function linkNow() {
    await settled();
    return page.evaluate(() => location.hash);
  }
  async function openLink(fragment) {
    await page.goto("about:blank");
    await page.goto(pageUrl + fragment, { waitUntil: "load" });
    await page.waitForSelector("html[data-calculator=ready]");
  }
  const eCore = (width, height) => "#power=100&core_area=1%2C8&secondary_voltage=12&core_shape=e&leg_width=12" +
                                   `&core_depth=15&window_width=${width}&window_height=${height}`;
  const etd34 = "#power=200&core_area=0%2C971&secondary_voltage=35&core_shape=standard&standard_core=ETD34";
  async function benchState() {
    return page.evaluate(() => {
      const build = document.getElementById("winding_build");
      return {
        steps: [...document.querySelectorAll("#winding_steps li")].map((li) => ({ ...li.dataset, text: li.textContent })),
        build: { ...build.dataset, text: build.textContent },
        heading: document.getElementById("bench_heading").textContent,
        warningShown: !document.getElementById("insulation_warning").hidden,
      };
    });
  }
  const stepFigures = (bench) => bench.steps.map((s) => (s.kind === "tape" ? `tape ${s.layers}×${s.thicknessMm}`
    : `${s.winding} ${s.turns} ${s.strands}×${s.wireMm}/${s.outerMm} ${s.turnsPerLayer}/${s.layers} ` +
      `m${s.marginMm} F${Number(s.acFactor).toFixed(3)}`)).join("; ");

  await story("typing", async () => {
  // Polish typesetting, in every text the page has: no line may end in a
  // one-letter word, part a number from its unit or "np." from its example.
  const untied = await page.evaluate(async () => {
    // The page's Polish texts, packed inside it as the site has them beside it.
    const packed = document.querySelector("script[data-file='texts.pl.json']").textContent.trim();
    const bytes = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
    const pl = await new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"))).json();
    const texts = [];
    const walk = (value) => (typeof value === "string" ? texts.push(value)
      : Object.values(value).forEach(walk));
    walk(pl);
    const rules = [/(^|[\s(„"])[aiouwzAIOUWZ] /, /[0-9}] (V|A|W|mm|mm²|cm²|kHz|K|T|%|zw\.|°C|µF|µs)(?![\p{L}0-9])/u,
                   /(^|[^\p{L}])np\. /u, /IEC [0-9]/];
    return texts.filter((text) => rules.some((rule) => rule.test(text)));
  });
  checkEqual("", untied.join(" | "), "the Polish texts: one-letter words and units tied");
  checkEqual("polite", await page.$eval("#results", (e) => e.getAttribute("aria-live")),
             "results in a polite live region");
  for (const id of fields) {
    checkEqual("decimal", await page.$eval(`#${id}`, (e) => e.getAttribute("inputmode")), `${id} inputmode`);
    check(await page.$(`label[for=${id}]`), `${id} has a label`);
  }

  // The keyboard alone, in the order a builder thinks: the switch; the
  // supply (the converter, its frequency's aid, the power, the secondary,
  // its arrangement, the voltage's aid, adding a winding, the rails' aid);
  // the core (its field, a standard core's name and list, "Which core?",
  // measuring, its material); how it is wound; the link.
  const tabOrder = [];
  for (let i = 0; i < 25; i += 1) {
    await page.keyboard.press("Tab");
    tabOrder.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
  }
  checkEqual(["language", "converter", "driver", "SUMMARY", "power", "secondary_voltage", "secondary_arrangement", "SUMMARY",
              "add_winding", "SUMMARY", "core_area", "standard_core_name", "standard_core", "SUMMARY", "SUMMARY",
              "SUMMARY", "insulation", "winding_order", "turns_rule", "wire_grade", "primary_conductor", "secondary_conductor",
              "ambient_temperature", "copy_link", "print_page"].join(" "),
             tabOrder.join(" "), "tab order");


  // The worked example, key by key: the console's texts and the Polish ones.
  const historyBefore = await page.evaluate(() => history.length);
  await typeInto("power", "100");
  await typeInto("core_area", "10");
  await typeInto("secondary_voltage", "12");
  await checkWorkedExample("worked example");
  async function wireState() {
    return page.evaluate(() => ["primary_wire_standard", "secondary_wire_standard"].map((id) => {
      const element = document.getElementById(id);
      return { value: element.getAttribute("data-value"), awg: element.getAttribute("data-awg"),
               text: element.hidden ? null : element.textContent };
    }));
  }
  checkEqual(JSON.stringify([
    { value: "0.400", awg: "26", text: `drut nawojowy 0,400${nbsp}mm (AWG${nbsp}26)` },
    { value: "1.400", awg: "15", text: `drut nawojowy 1,400${nbsp}mm (AWG${nbsp}15)` },
  ]), JSON.stringify(await wireState()), "worked example: the standard wires");
  checkEqual(workedPlan("pl"), JSON.stringify(await planState()),
             "worked example: whole turns, their voltage and the secondary's strands");
  // The plan to wind leads: each winding's whole turns and wire (above
  // 0.560 mm the strands the page names: 7 x 0.560 mm for 1.382 mm), and
  // the checks there are without a core.
  async function windingPlan() {
    return page.evaluate(() => ({
      heading: document.getElementById("plan_heading").textContent,
      windings: [...document.querySelectorAll("#plan_windings li")].map((li) => [li.textContent, { ...li.dataset }]),
      checks: [...document.querySelectorAll("#plan_checks li")].map((li) => li.dataset.check),
    }));
  }
  checkEqual(JSON.stringify({
    heading: `Co nawinąć: półmostek z${nbsp}sieci 230${nbsp}V, 50${nbsp}kHz`,
    windings: [[`Uzwojenie pierwotne: nawiń 13${nbsp}zw., drut 0,400${nbsp}mm.`,
                { winding: "primary", number: "0", turns: "13", wireMm: "0.400", strands: "1", conductor: "wire" }],
               [`Uzwojenie wtórne: nawiń 1${nbsp}zw., 7${nbsp}×${nbsp}0,560${nbsp}mm równolegle, napięcie 12,3077${nbsp}V (odchyłka +2,6${nbsp}%).`,
                { winding: "secondary", number: "1", turns: "1", wireMm: "0.560", strands: "7", conductor: "wire" }]],
    checks: ["flux", "core"] }), JSON.stringify(await windingPlan()), "worked example: the plan to wind");
  await typeInto("core_area", "0,971");
  const plan971 = (await planState()).slice(0, 3);
  checkEqual(JSON.stringify([[`w${nbsp}pełnych zwojach: 67${nbsp}zw.`, { value: "67" }], [`w${nbsp}pełnych zwojach: 5${nbsp}zw.`, { value: "5" }],
                             [`napięcie wtórne: 11,9403${nbsp}V (odchyłka \u22120,5${nbsp}%)`, { value: "11.9403", verdict: "ok" }]]),
             JSON.stringify(plan971), "0,971 cm²: 67 and 5 turns, 11.9403 V");
  await typeInto("core_area", "10");
  checkEqual("#power=100&core_area=10&secondary_voltage=12", await linkNow(),
             "typing puts the answers in the address");
  checkEqual(historyBefore, await page.evaluate(() => history.length),
             "the address changes without history entries");
  await page.click("#copy_link");
  await page.waitForFunction(() => document.getElementById("share_status").textContent !== "");
  checkEqual(`Skopiowano link z${nbsp}wpisanymi wartościami.`, await page.$eval("#share_status", (e) => e.textContent),
             "Copy link says so in the live region");

  // 2 kW at 12 V: no single metric wire, but a gauge.
  await typeInto("power", "2000");
  checkEqual(JSON.stringify({ value: null, awg: "2",
                              text: `drut nawojowy 2 × 5,000${nbsp}mm równolegle ` +
                                    `(AWG${nbsp}2; szereg IEC kończy się na 5,000${nbsp}mm)` }),
             JSON.stringify((await wireState())[1]), "2 kW at 12 V: the secondary's wires in parallel");
  await typeInto("power", "100");
  await typeInto("secondary_voltage", "12,0");
  await checkWorkedExample("12,0 with a decimal comma");

  // A result beyond the float range gets its note, and the console's text.
  await typeInto("core_area", "1e-45");
  let state = await resultState();
  checkEqual("inf", state[2].value, "tiny core: primary_turns data-value");
  checkEqual(`\u221e${nbsp}zw.`, state[2].text, "tiny core: primary_turns text");
  check(await page.$eval("#primary_turns_note", (e) => !e.hidden && e.textContent.length > 0),
        "tiny core: a note that the answers lie outside the range");
  const noPlan = await planState();
  check(noPlan[0][0] && noPlan[0][0].length > 20 && noPlan.slice(1, 3).every(([text]) => text === null) &&
        noPlan.slice(0, 3).every(([, data]) => data.value === undefined),
        `tiny core: no whole turns, a note instead (${JSON.stringify(noPlan.slice(0, 3))})`);
  checkEqual(true, await page.$eval("#primary_wire_diameter_note", (e) => e.hidden), "no note on a normal result");
  await typeInto("core_area", "0,00001");
  state = await resultState();
  checkEqual("5.3e+006", state[2].value, "0,00001: primary_turns data-value");
  checkEqual(`5,3 \u00b7 10\u2076${nbsp}zw.`, state[2].text, "0,00001: primary_turns text");
  await typeInto("core_area", "10");

  // Every kind of bad answer: a message at the field, marked invalid, no results.
  const bad = ["", "abc", "1e", ".", "0x10", "inf", "12,5,3", "100 W x", "0", "-5", "1e39",
               "<img src=x onerror=alert(1)>"];
  for (const answer of bad) {
    await typeInto("power", answer);
    const field = await page.$eval("#power", (input) => ({
      invalid: input.getAttribute("aria-invalid"),
      describedBy: input.getAttribute("aria-describedby"),
    }));
    const message = await page.$eval("#power_error", (e) => ({ shown: !e.hidden, text: e.textContent }));
    const what = `power ${JSON.stringify(answer)}`;
    checkEqual("true", field.invalid, `${what}: aria-invalid`);
    checkEqual("power_hint power_error", field.describedBy, `${what}: aria-describedby, the hint first`);
    check(message.shown && message.text.length > 8, `${what}: a message at the field`);
    const cleared = await resultState();
    check(cleared.every((r) => r.value === null), `${what}: results lose their data-value`);
  }
  checkEqual(0, await page.$$eval("img", (images) => images.length), "typed text never becomes HTML");
  await typeInto("power", "100");
  checkEqual(null, await page.$eval("#power", (e) => e.getAttribute("aria-invalid")), "a mended answer");
  await checkWorkedExample("after mending the power");

  // A phone: 360 px wide, no sideways scrolling, with a message and the
  // core's picture shown too.
  await page.setViewport({ width: 360, height: 640 });
  await page.click(".core-help summary");
  const picture = await page.$eval(".core-picture", (svg) => ({
    width: svg.getBoundingClientRect().width,
    name: svg.getAttribute("aria-labelledby").split(" ").map((id) => document.getElementById(id).textContent),
  }));
  check(picture.width > 200, `the core's picture is shown (${picture.width} px wide)`);
  checkEqual("Rdzeń ferrytowy E\u00a0– widok z\u00a0przodu i\u00a0od strony kolumn", picture.name[0],
             "the picture's text alternative");
  // Each shape's picture fits the phone's width.
  for (const shape of ["round", "ring", "e"]) {
    await page.select("#core_shape", shape);
    const shown = await page.$$eval("#core_help .core-picture", (svgs) => svgs.filter((svg) => !svg.hasAttribute("hidden"))
      .map((svg) => ({ shape: svg.dataset.shape, width: svg.getBoundingClientRect().width })));
    check(shown.length === 1 && shown[0].shape === shape && shown[0].width > 200 && shown[0].width <= 360,
          `${shape}: its picture alone, within 360 px (${JSON.stringify(shown)})`);
  }
  await page.screenshot({ path: screenshotPath.replace(/\.png$/, "-core.png"), fullPage: true });
  await typeInto("core_area", "x");
  const widths = await page.evaluate(() => ({
    content: document.documentElement.scrollWidth,
    screen: document.documentElement.clientWidth,
  }));
  check(widths.content <= widths.screen, `no sideways scrolling at 360 px (${widths.content} > ${widths.screen})`);
  await typeInto("core_area", "10");

  // English, by keyboard: lang follows, the numbers take a decimal point.
  await page.focus("#language");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.documentElement.lang === "en", { timeout: 5000 }).catch(() => {});
  await settled();
  checkEqual("en", await page.$eval("html", (html) => html.lang), "lang after the switch");
  checkEqual("Converter power (W)", await page.$eval("label[for=power]", (e) => e.textContent),
             "English label, with its unit");
  await checkWorkedExample("in English", [`0.378475${nbsp}mm`, `1.382${nbsp}mm`, `5.3${nbsp}turns`,
                                          `0.3975${nbsp}turns`]);
  checkEqual(`winding wire 0.400${nbsp}mm (AWG${nbsp}26)`, (await wireState())[0].text, "English: the wire");
  checkEqual(workedPlan("en"), JSON.stringify(await planState()), "English: whole turns and strands");
  checkEqual("#power=100&core_area=10&secondary_voltage=12%2C0&lang=en", await linkNow(),
             "the language in the address");
  await page.screenshot({ path: screenshotPath.replace(/\.png$/, "-en.png"), fullPage: true });
  await clickLanguage();
  checkEqual("pl", await page.$eval("html", (html) => html.lang), "lang back to Polish");

  // The dark scheme.
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
  const dark = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
  const light = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  check(dark !== light, `a dark scheme (${dark} against ${light})`);

  for (const scheme of ["light", "dark"]) {
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    for (const language of ["pl", "en"]) {
      if (await page.$eval("html", (html) => html.lang) !== language) {
        await clickLanguage();
      }
      await typeInto("power", "100");
      await typeInto("core_area", "10");
      await checkWorkedExample(`axe, ${scheme}, ${language}`, null);
      checkEqual("", (await axeViolations()).join("; "), `axe, ${scheme}, ${language}, results shown`);
      await typeInto("power", "x");
      await typeInto("core_area", "");
      checkEqual("", (await axeViolations()).join("; "), `axe, ${scheme}, ${language}, messages shown`);
    }
  }
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
  if (await page.$eval("html", (html) => html.lang) !== "pl") {
    await clickLanguage();
  }
  await typeInto("power", "100");
  await typeInto("core_area", "10");

  await page.screenshot({ path: screenshotPath, fullPage: true });

  });

  await story("links", async () => {
  // Links: opened in Polish and in English they fill the fields and give the
  // results; bad answers get their messages, and the link's text is a
  // field's value, never markup.
  for (const [fragment, lang, label] of [
    ["#power=100&core_area=10&secondary_voltage=12", "pl", "Moc przetwornicy (W)"],
    ["#power=100&core_area=10&secondary_voltage=12%2C0&lang=en", "en", "Converter power (W)"],
  ]) {
    await page.goto("about:blank");
    await page.goto(pageUrl + fragment, { waitUntil: "load" });
    await page.waitForSelector("html[data-calculator=ready]");
    checkEqual(lang, await page.$eval("html", (html) => html.lang), `link ${fragment}: the language`);
    checkEqual(label, await page.$eval("label[for=power]", (e) => e.textContent), `link ${fragment}: a label`);
    await checkWorkedExample(`link ${fragment}`, null);
    checkEqual(workedPlan(lang), JSON.stringify(await planState()), `link ${fragment}: the same plan`);
  }
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#power=abc&core_area=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&secondary_voltage=0`,
                  { waitUntil: "load" });
  await page.waitForSelector("html[data-calculator=ready]");
  const linked = await page.evaluate((ids) => ids.map((id) => ({
    value: document.getElementById(id).value,
    invalid: document.getElementById(id).getAttribute("aria-invalid"),
  })), fields);
  checkEqual(JSON.stringify([{ value: "abc", invalid: "true" },
                             { value: "<img src=x onerror=alert(1)>", invalid: "true" },
                             { value: "0", invalid: "true" }]),
             JSON.stringify(linked), "a link with bad answers: in the fields, with messages");
  checkEqual(0, await page.$$eval("img", (images) => images.length), "a link's text never becomes HTML");

  });

  await story("salvaged-core", async () => {
  // A core out of a PC supply, measured as the drawing asks: the page says
  // which standard core it looks like and takes its data at a click; a
  // window a third of the catalogue's is named as the dimension to measure
  // again; a test winding tells the material, in both languages.
  const ei33 = "#power=200&core_area=1%2C23&secondary_voltage=35&core_shape=e&leg_width=9%2C7&core_depth=12%2C7";
  await openLink(`${ei33}&window_width=7%2C2&window_height=19%2C25`);
  const matchState = () => page.evaluate(() => {
    const match = document.getElementById("core_match");
    const plausibility = document.getElementById("core_plausibility");
    return { core: match.hidden ? null : match.dataset.core, off: match.dataset.off || null, text: match.textContent,
             dimension: plausibility.hidden ? null : plausibility.dataset.dimension, warning: plausibility.textContent };
  });
  let state = await matchState();
  checkEqual(JSON.stringify(["EI 33/29/13", "0", null]), JSON.stringify([state.core, state.off, state.dimension]),
             "EI 33 measured: it looks like EI 33/29/13, off 0 mm, plausible");
  check(state.text.startsWith("Zmierzony rdzeń wygląda jak EI 33/29/13"), `the match in words (${state.text})`);
  await page.click("#use_core_match");
  await settled();
  const taken = await page.evaluate(() => ({
    shape: document.getElementById("core_shape").value, name: document.getElementById("standard_core_name").value,
    area: document.getElementById("core_area").value, mismatch: !document.getElementById("core_mismatch").hidden,
    standard: document.getElementById("standard_core").value,
  }));
  checkEqual(JSON.stringify({ shape: "standard", name: "EI 33/29/13", area: "1,18491", mismatch: false,
                              standard: "EI 33/29/13" }),
             JSON.stringify(taken), "its data taken: the standard core and its Ae in the core field");
  // The window a third of EI 33's: 9.7 x 4.9 mm beside a 9.7 x 12.7 mm leg.
  await openLink(`${ei33}&window_width=9%2C7&window_height=4%2C9`);
  state = await matchState();
  checkEqual(JSON.stringify([null, "window_height"]), JSON.stringify([state.core, state.dimension]),
             "a window a third of EI 33's: no match, the window's height to measure again");
  check(state.warning.includes("„Wysokość okna h”"), `the warning names the dimension (${state.warning})`);
  // The whole core's width, optional: 33 mm as TDK draws EI 33; 24 mm leaves
  // no outer legs beside the leg and both windows.
  await openLink(`${ei33}&window_width=7%2C2&window_height=19%2C25&core_width=33`);
  state = await matchState();
  checkEqual(JSON.stringify(["EI 33/29/13", null]), JSON.stringify([state.core, state.dimension]),
             "EI 33 with its width of 33 mm: still EI 33, plausible");
  await typeInto("core_width", "24");
  state = await matchState();
  checkEqual("core_width", state.dimension, "24 mm across: the whole width to measure again");

  // The test winding: 10 turns (the default) and the meter's reading.
  const materialState = () => page.evaluate(() => {
    const element = document.getElementById("core_material");
    return { ...element.dataset, hidden: element.hidden, text: element.textContent,
             rise: document.getElementById("temperature_rise").dataset.verdict,
             planMaterial: Boolean(document.querySelector("#plan_checks li[data-check=material]")),
             planRise: Boolean(document.querySelector("#plan_checks li[data-check=rise]")) };
  });
  await openLink("#power=200&core_area=1%2C18&secondary_voltage=35&core_shape=standard&standard_core=EI33" +
                 "&test_inductance=443");
  let material = await materialState();
  checkEqual(JSON.stringify(["power_ferrite", "4430", false, true]),
             JSON.stringify([material.class, material.al, material.planMaterial, material.planRise]),
             "EI 33, 10 turns, 443 µH: power ferrite, A_L 4430 nH, the rise in the plan");
  check(material.text.includes("ferryt mocy"), `power ferrite in words (${material.text})`);
  checkEqual("#power=200&core_area=1%2C18&secondary_voltage=35&core_shape=standard&standard_core=EI33" +
             "&test_inductance=443", await linkNow(), "the link carries the test winding");
  await typeInto("test_inductance", "1000");
  material = await materialState();
  checkEqual(JSON.stringify(["high_permeability_ferrite", "hot", true, false]),
             JSON.stringify([material.class, material.rise, material.planMaterial, material.planRise]),
             "1 mH: a high-permeability ferrite, no rise in the plan, the rise hot");
  const reason = await page.$eval("#flux_density .explanation", (e) => e.textContent);
  check(reason.includes(`0,12${nbsp}T`), `the flux density judged by its lower limits (${reason})`);
  // A ring of the -26 mix from a PC supply's choke.
  await openLink("#power=100&core_area=1%2C25&secondary_voltage=12&core_shape=ring&outer_diameter=40" +
                 "&inner_diameter=24&ring_height=16&test_inductance=12%2C3&lang=en");
  material = await materialState();
  checkEqual(JSON.stringify(["powder_iron", "123", true, false]),
             JSON.stringify([material.class, material.al, material.planMaterial, material.planRise]),
             "a ring of mu 75: iron powder, no rise in the plan");
  check(material.text.includes("-26 (colour code yellow and white) or -52"), `its mixes named (${material.text})`);
  await typeInto("test_turns", "x");
  checkEqual(JSON.stringify(["true", true]), JSON.stringify(await page.evaluate(() => [
    document.getElementById("test_turns").getAttribute("aria-invalid"), document.getElementById("core_material").hidden])),
  "bad turns: marked at the field, no reading");
  checkEqual([], await axeViolations(), "axe: the salvaged core's aids");
  });

  await story("core-aid", async () => {
  // The core's measuring aid, from links: a ring core's cross-section into
  // the core field, the window and the share with its verdict; an E core
  // whose window is too small; bad dimensions with their messages.
  // A link's language is one of the page's own: the names every object has
  // leave the page in Polish, with its results and no error.
  for (const lang of ["constructor", "__proto__", "toString", "valueOf", "hasOwnProperty"]) {
    await openLink(`#power=100&core_area=10&secondary_voltage=12&lang=${lang}`);
    checkEqual(JSON.stringify(["pl", "13"]), JSON.stringify(await page.evaluate(() => [
      document.documentElement.lang, document.getElementById("primary_turns_wound").dataset.value || ""])),
    `lang=${lang}: Polish, with the results`);
  }
  // The plan and its bench card of one point, the builder's 250 kHz, even
  // where nothing fits: 7 strands of 0.250 mm (0.297 mm enamelled) are a
  // 2.08 mm band on an EFD 10's 1.5 mm layer.
  await openLink("#power=300&core_area=1&secondary_voltage=12&switching_frequency=250&core_shape=standard" +
                 "&standard_core=EFD10");
  checkEqual(JSON.stringify(["250", "250", "turn_wider_than_layer", "no", true]), JSON.stringify(await page.evaluate(() => {
    const build = document.getElementById("winding_build");
    return [document.getElementById("plan").dataset.pointKhz, document.getElementById("bench_card").dataset.pointKhz,
            build.dataset.reason, document.querySelector("#plan_checks li[data-check=build]").dataset.verdict,
            build.textContent.includes(`7${"\u00a0"}drutów${"\u00a0"}×${"\u00a0"}0,297${"\u00a0"}mm`) &&
              build.textContent.includes(`2,08${"\u00a0"}mm`)];
  })), "the plan and the bench card at 250 kHz, the band wider than the layer");
  const ringLink = "#power=100&secondary_voltage=12&core_shape=ring&outer_diameter=40&inner_diameter=24&ring_height=16";
  await openLink(ringLink);
  let core = await coreState();
  checkEqual(JSON.stringify(["1.28", "452.389", true]), JSON.stringify([core.area, core.window, core.open]),
             "ring 40 x 24 x 16: 1.28 cm², 452.389 mm², the aid open");
  await page.click("#use_core_area");
  core = await coreState();
  checkEqual(JSON.stringify(["1,28", ["2.8", "yes"]]), JSON.stringify([core.coreField, core.fill]),
             "Use this cross-section: 1,28 in the core field, 2.8 % of the window, fits");
  checkEqual(`Miedź obu uzwojeń zajmie 2,8${nbsp}% pola okna${nbsp}– uzwojenia powinny się zmieścić ` +
             `(do 30${nbsp}%, także z${nbsp}izolacją między uzwojeniami).`, core.fillText, "the share's text");
  checkEqual(`#power=100&core_area=1%2C28&secondary_voltage=12${ringLink.slice(ringLink.indexOf("&core_shape"))}`,
             await linkNow(), "the link carries the ring and the cross-section");
  await clickLanguage();
  core = await coreState();
  checkEqual("The copper of both windings takes 2.8% of the window's area: they should fit " +
             "(up to 30%, insulation between the windings included).", core.fillText, "English: the share");
  checkEqual("Use this cross-section", await page.$eval("#use_core_area", (e) => e.textContent), "English: the button");
  await clickLanguage();
  const eLink = "#power=100&core_area=10&secondary_voltage=12&core_shape=e&leg_width=12&core_depth=15" +
                "&window_width=2&window_height=3";
  await openLink(eLink);
  core = await coreState();
  checkEqual(JSON.stringify(["1.8", "6", ["52.9", "no"]]), JSON.stringify([core.area, core.window, core.fill]),
             "an E core with a 2 x 3 mm window: 52.9 %, does not fit");
  check(core.fillText.includes("większym oknem"), `it says a larger window is needed (${core.fillText})`);
  // Only the chosen shape's dimensions go into a link.
  await page.select("#core_shape", "round");
  await typeInto("leg_diameter", "12");
  checkEqual("#power=100&core_area=10&secondary_voltage=12&core_shape=round&leg_diameter=12&window_width=2&window_height=3",
             await linkNow(), "a round leg's link");
  await openLink("#power=100&core_area=10&secondary_voltage=12&core_shape=ring&outer_diameter=24" +
                 "&inner_diameter=40&ring_height=%3Cimg%20src%3Dx%3E");
  const dimensionErrors = await page.evaluate(() => ["inner_diameter", "ring_height"].map((id) => ({
    invalid: document.getElementById(id).getAttribute("aria-invalid"),
    message: document.getElementById(`${id}_error`).textContent,
  })));
  checkEqual(JSON.stringify([
    { invalid: "true", message: "Błąd: Średnica wewnętrzna musi być mniejsza od zewnętrznej" },
    { invalid: "true", message: `Błąd: Wymiar musi być liczbą, np.${nbsp}12 lub 5,5` },
  ]), JSON.stringify(dimensionErrors), "bad dimensions in a link get their messages");
  core = await coreState();
  check(core.area == null && core.fill[0] == null, `bad dimensions: no cross-section, no share (${JSON.stringify(core)})`);
  checkEqual(0, await page.$$eval("img", (images) => images.length), "a dimension in a link never becomes HTML");
  for (const [what, fragment] of [["with messages", ""], ["measured", ringLink]]) {
    if (fragment) {
      await openLink(fragment);
    }
    checkEqual("", (await axeViolations()).join("; "), `axe, the aid open, ${what}`);
  }

  });

  await story("standard-cores", async () => {
  // Standard cores: by full and short name, in a link and from the list.
  const figures = () => page.evaluate(() => Object.fromEntries(
    ["core_area_from_size", "core_min_area", "core_path_length", "core_volume", "window_area", "bobbin_area",
     "mean_turn_length"].map((id) => [id, document.getElementById(id).hidden ? null
                                            : document.getElementById(id).dataset.value])));
  // A named core fills the core's field with its Ae, marked as the core's:
  // no message, the results shown, the link without it.
  const coreField = () => page.$eval("#core_area", (e) => JSON.stringify({
    value: e.value, from: e.dataset.fromCore || null, invalid: e.getAttribute("aria-invalid"),
    note: document.getElementById("core_area_from_core").hidden ? null
      : document.getElementById("core_area_from_core").textContent,
    mismatch: !document.getElementById("core_mismatch").hidden,
    turns: document.getElementById("primary_turns").dataset.value || null }));
  await openLink("#power=200&secondary_voltage=35&standard_core=EI33");
  checkEqual(JSON.stringify({ value: "1,18491", from: "EI 33/29/13", invalid: null,
                              note: `To przekrój rdzenia EI 33/29/13 z${nbsp}jego danych (Ae). Jeśli masz pomiar albo kartę katalogową, wpisz inny.`,
                              mismatch: false, turns: "44.7291" }),  // 53 / 1.18491 cm²
             await coreField(), "a link naming only EI33: its Ae in the core's field, the results");
  await page.type("#standard_core_name", "x");
  await settled();
  checkEqual(JSON.stringify({ value: "", from: null, invalid: "true", note: null, mismatch: false, turns: null }),
             await coreField(), "a name no core has: the core's field empty again, with its message");
  await openLink("#power=200&secondary_voltage=35&core_shape=standard&standard_core=ETD34");
  checkEqual("ETD 34/17/11", await page.$eval("#standard_core", (e) => e.value), "ETD34 from a link finds ETD 34/17/11");
  checkEqual("#power=200&secondary_voltage=35&core_shape=standard&standard_core=ETD34", await linkNow(),
             "the link names the core, not its Ae");
  await page.select("#standard_core", "E 42/21/15");
  checkEqual("1,78096", JSON.parse(await coreField()).value, "another core chosen: its Ae");
  await typeInto("core_area", "1,5");
  checkEqual(JSON.stringify({ value: "1,5", from: null, invalid: null, note: null, mismatch: true }),
             JSON.stringify({ ...JSON.parse(await coreField()), turns: undefined }),
             "a cross-section typed over the core's: typed, with the mismatch warning");
  await openLink("#power=200&secondary_voltage=35&core_shape=standard&standard_core=ETD34");
  // Ae 97.26 mm2, Amin 91.6 mm2, le 80.1 mm, Ve 7788 mm3 (IEC 60205 from the
  // drawing's nominal sizes); the bobbin (25.2 - 13.6) / 2 x 20.9 mm, its
  // turn pi (13.6 + 5.8) mm.
  let named = await figures();
  checkEqual(JSON.stringify(["0.972585", "121.22", "60.9469", "187.55"]),
             JSON.stringify([named.core_area_from_size, named.bobbin_area, named.mean_turn_length, named.window_area]),
             "ETD 34: Ae, the bobbin's winding area, the mean turn, the window");
  check(named.core_min_area && named.core_path_length && named.core_volume, `ETD 34: Amin, le, Ve (${JSON.stringify(named)})`);
  await page.click("#use_core_area");
  const core = await coreState();
  checkEqual("0,972585", core.coreField, "Use this cross-section: Ae into the core field");
  check(core.fill[0] != null && core.fillText.includes("karkasu"), `the share is of the bobbin (${core.fillText})`);
  checkEqual("#power=200&core_area=0%2C972585&secondary_voltage=35&core_shape=standard&standard_core=ETD+34%2F17%2F11",
             await linkNow(), "the link carries the core by its name");
  await page.select("#standard_core", "E 42/21/15");
  named = await figures();
  checkEqual(JSON.stringify(["1.78096", ""]),
             JSON.stringify([named.core_area_from_size, await page.$eval("#standard_core_name", (e) => e.value)]),
             "E 42/21/15 chosen from the list: Ae 178.096 mm2, the name typed before cleared");
  await typeInto("standard_core_name", "pq32/20");
  checkEqual(JSON.stringify(["PQ 32/20", true]),
             JSON.stringify([await page.$eval("#standard_core", (e) => e.value),
                             Boolean((await figures()).core_area_from_size)]),
             "pq32/20 typed: the list shows PQ 32/20, with its figures");
  await openLink("#core_shape=standard&standard_core=R40%2F24%2F16&lang=en");
  named = await figures();
  checkEqual(JSON.stringify(["T 40/24/16", "1.25253", null]),
             JSON.stringify([await page.$eval("#standard_core", (e) => e.value), named.core_area_from_size, named.bobbin_area]),
             "R40/24/16 in English: the ring, no bobbin");
  check((await page.$eval("#core_source", (e) => e.textContent)).includes("IEC 60205"), "the figures name their source");
  // An EI core of a PC supply, typed as builders write it: TDK's drawing,
  // one window; a PQ core by its maker's effective parameters.
  await openLink("#core_shape=standard&standard_core=EI33");
  named = await figures();
  checkEqual(JSON.stringify(["EI 33/29/13", "1.18491", "138.6"]),
             JSON.stringify([await page.$eval("#standard_core", (e) => e.value), named.core_area_from_size,
                             named.window_area]),
             "EI33 typed: EI 33/29/13, Ae 118.491 mm2, one window of 7.2 x 19.25 mm");
  check((await page.$eval("#core_source", (e) => e.textContent)).includes("katalogu TDK"), "the EI core names TDK");
  await openLink("#core_shape=standard&standard_core=PQ35%2F35");
  checkEqual(JSON.stringify(["1.96", true]),
             JSON.stringify([(await figures()).core_area_from_size,
                             (await page.$eval("#core_source", (e) => e.textContent)).includes("Ae, le i\u00a0Ve z\u00a0katalogu TDK")]),
             "PQ 35/35: TDK's Ae of 196 mm2, and the text says so");
  await openLink("#core_shape=standard&standard_core=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E");
  checkEqual(JSON.stringify(["true", `Błąd: Nie ma takiego rdzenia na liście. Sprawdź nazwę albo wybierz rdzeń z${nbsp}listy.`,
                             "<img src=x onerror=alert(1)>"]),
             JSON.stringify(await page.$eval("#standard_core_name", (e) => [
               e.getAttribute("aria-invalid"), document.getElementById("standard_core_name_error").textContent, e.value])),
             "a name not in the list gets its message, and stays text");
  checkEqual(0, await page.$$eval("img", (images) => images.length), "a core's name in a link never becomes HTML");
  checkEqual("", (await axeViolations()).join("; "), "axe, the standard core's message");
  await openLink("#power=200&secondary_voltage=35&core_shape=standard&standard_core=PQ+32%2F20");
  await page.focus("#standard_core");
  checkEqual("", (await axeViolations()).join("; "), "axe, a standard core chosen");

  });

  await story("layout", async () => {
  // On a wide screen the plan beside the form, within the first screen of
  // a link; on a phone a jump to it and back that keeps the address.
  const link = "#power=300&secondary_voltage=40&secondary_arrangement=symmetric&secondary_voltage_2=15" +
               "&secondary_current_2=1&standard_core=ETD39";
  await page.setViewport({ width: 1280, height: 800 });
  await openLink(link);
  const wide = await page.evaluate(() => {
    const plan = document.getElementById("plan").getBoundingClientRect();
    const form = document.getElementById("answers").getBoundingClientRect();
    return { top: plan.top >= 0, bottom: plan.bottom <= innerHeight, beside: plan.left >= form.right,
             jump: document.getElementById("jump_to_plan").getClientRects().length,
             sideways: document.documentElement.scrollWidth > innerWidth };
  });
  checkEqual(JSON.stringify({ top: true, bottom: true, beside: true, jump: 0, sideways: false }), JSON.stringify(wide),
             "1280 x 800: the plan beside the form, whole on the first screen, no jump link");
  checkEqual("", (await axeViolations()).join("; "), "axe, the plan beside the form");
  await page.setViewport({ width: 360, height: 800 });
  await openLink(link);
  const before = await page.evaluate(() => location.href);
  await page.click("#jump_to_plan a");
  const jumped = await page.evaluate(() => {
    const plan = document.getElementById("plan").getBoundingClientRect();
    return { inView: plan.top >= -1 && plan.top < innerHeight / 2, focused: document.activeElement.id };
  });
  checkEqual(JSON.stringify({ inView: true, focused: "plan" }), JSON.stringify(jumped), "360 px: the jump to the plan");
  await page.click("#plan .jump-link");
  checkEqual(JSON.stringify([before, "answers"]),
             JSON.stringify(await page.evaluate(() => [location.href, document.activeElement.id])),
             "360 px: back to the questions, the address as it was");
  await typeInto("standard_core_name", "");
  check(await page.$eval("#standard_core", (e) => e.getBoundingClientRect().width) >= 150,
        "360 px: the empty list of cores is as wide as a name");
  await page.setViewport({ width: 800, height: 900 });
  });

  await story("hints", async () => {
  // What a builder sees under each answer: the label with its unit, then a
  // hint, read with the field.
  for (const [lang, labels, hintWords] of [
    ["pl", ["Moc przetwornicy (W)", "Przekrój rdzenia (cm²)", "Napięcie uzwojenia wtórnego (V)"],
     ["wyjściowa", "Ae", "amplituda"]],
    ["en", ["Converter power (W)", "Core cross-section (cm²)", "Secondary winding voltage (V)"],
     ["output power", "Ae", "amplitude"]],
  ]) {
    await openLink(lang === "en" ? "#lang=en" : "#");
    const shown = await page.evaluate((ids) => ids.map((id) => ({
      label: document.querySelector(`label[for=${id}]`).textContent,
      hint: document.getElementById(`${id}_hint`).textContent,
      describedBy: document.getElementById(id).getAttribute("aria-describedby"),
    })), fields);
    fields.forEach((id, i) => {
      checkEqual(labels[i], shown[i].label, `${lang}: ${id}'s label with its unit`);
      check(shown[i].hint.includes(hintWords[i]), `${lang}: ${id}'s hint (${shown[i].hint})`);
      checkEqual(`${id}_hint`, shown[i].describedBy, `${lang}: ${id} described by its hint`);
    });
  }

  });

  await story("window", async () => {
  // The window's three verdicts, from links: up to 30 %, up to 40 %, above;
  // the last two look like warnings. An E core of 1,8 cm² typed and
  // measured: 40 and 3 turns, 40 x 0.1257 + 3 x 1.5394 = 9.645 mm² of copper.
  for (const [width, height, share, fits, bar] of [["5%2C5", "15", "11.7", "yes", false],
                                                   ["6", "5", "32.1", "tight", true],
                                                   ["2", "3", "160.7", "no", true]]) {
    await openLink(eCore(width, height));
    const fill = await page.$eval("#window_fill", (e) => ({
      value: e.dataset.value, fits: e.dataset.fits, text: e.textContent,
      bar: getComputedStyle(e).borderLeftWidth !== "0px",
    }));
    checkEqual(JSON.stringify([share, fits, bar]), JSON.stringify([fill.value, fill.fits, fill.bar]),
               `window ${width} x ${height}: the share, data-fits and a warning's look`);
    check(!fill.text.includes("wpisanego"), `the same core typed and measured: no word on it (${fill.text})`);
  }
  await openLink(eCore("3%2C5", "3").replace("core_area=1%2C8", "core_area=10"));
  check((await page.$eval("#window_fill", (e) => e.textContent)).includes("(10\u00a0cm²)"),
        "a typed core other than the measured one: the share says so");

  });

  await story("heating", async () => {
  // Will it run cool: ETD 34 at 200 W as heating_test.cpp works it, with
  // the bobbin's mean turn; a caliper-measured E core; an EFD 20 far beyond
  // its power, by the maker's 45 K/W, looking like a warning; no core at all.
  async function heatState() {
    return page.evaluate(() => Object.fromEntries(
      ["heating", "flux_density", "heating_needs_core", "primary_resistance", "secondary_resistance",
       "primary_copper_loss", "secondary_copper_loss", "core_loss", "temperature_rise", "heating_source"]
        .map((id) => {
          const e = document.getElementById(id);
          return [id, { ...e.dataset, hidden: e.hidden, text: e.textContent,
                        bar: getComputedStyle(e).borderLeftWidth !== "0px" }];
        })));
  }
  await openLink("#power=200&core_area=0%2C971&secondary_voltage=35&core_shape=standard&standard_core=ETD34");
  let heat = await heatState();
  checkEqual(JSON.stringify(["0.149555", "0.308424", "60.9469", "0.246301", "0.0134585", "60.9469", "1.2315",
                             "1.38889", "5.71429"]),
             JSON.stringify([heat.flux_density.value, heat.primary_resistance.value, heat.primary_resistance.mlt,
                             heat.primary_resistance.copper, heat.secondary_resistance.value,
                             heat.secondary_resistance.mlt, heat.secondary_resistance.copper,
                             heat.primary_copper_loss.loadCurrent, heat.secondary_copper_loss.loadCurrent]),
             "ETD 34 at 200 W: B, each winding's resistance, mean turn, copper and the load's currents");
  // The DC losses as worked by hand at the load's currents (0.594953 and
  // 0.439461 W), at the currents the rectifier draws: times each ratio
  // squared (the ratios checked against ngspice in the C++ suite; here
  // within its range); with the layers, more (their F_R worked layer by
  // layer in the C++ suite).
  const drawn = (loss, atLoad) => {
    const ratio = Number(loss.ratio);
    const layers = Number(loss.value) / Number(loss.dc);
    return ratio > 1.2 && ratio < 1.8 && Math.abs(Number(loss.dc) / (atLoad * ratio * ratio) - 1) < 1e-4 &&
      layers > 1 && layers < 4;
  };
  check(drawn(heat.primary_copper_loss, 0.594953) && drawn(heat.secondary_copper_loss, 0.439461),
        `ETD 34 at 200 W: the copper's losses at the drawn currents (${heat.primary_copper_loss.ratio}, ` +
        `${heat.secondary_copper_loss.ratio})`);
  check(heat.primary_copper_loss.text.includes(`prostownik z${nbsp}filtrem pobiera go impulsami: 1,`) &&
        heat.primary_copper_loss.text.includes(`prąd obciążenia 1,39${nbsp}A`),
        `the drawn current and the load's in words (${heat.primary_copper_loss.text})`);
  // The core's loss at 100 C, and at its own temperature in 40 C air:
  // times Ferroxcube's c(T) for 3C90.
  const core = Number(heat.temperature_rise.core);
  check(heat.temperature_rise.ambient === "40" &&
        Math.abs(core - 40 - Number(heat.temperature_rise.value)) < 1e-3 &&
        Math.abs(Number(heat.core_loss.value) / (0.71616 * (2.45 - 0.031 * core + 0.000165 * core * core)) - 1) < 1e-4,
        `ETD 34 at 200 W: the core's loss at its temperature (${heat.core_loss.text})`);
  checkEqual(JSON.stringify(["0.71616", "14.6322", "1.24593", "2.49185", "hot", "17.4951", "estimate", true]),
             JSON.stringify([heat.core_loss.loss100, heat.core_loss.k, heat.core_loss.alpha, heat.core_loss.beta,
                             heat.temperature_rise.verdict, heat.temperature_rise.rth,
                             heat.temperature_rise.rthSource, heat.temperature_rise.bar]),
             "ETD 34 at 200 W: the core's loss, its law and the rise's verdict: hot at the drawn currents");
  const rise = Number(heat.temperature_rise.value);
  check(rise > 57.9038 && heat.temperature_rise.text.startsWith(
    `Przyrost temperatury: około ${Math.round(rise)}\u00a0K (szacunek ±25\u00a0%: `) &&
        heat.temperature_rise.text.includes("rezystancja termiczna 17,5\u00a0K/W, oszacowana") &&
        heat.temperature_rise.text.includes(`rdzeń nagrzeje się do około ${Math.round(core)}\u00a0°C przy 40\u00a0°C wokół`),
        `the rise in words, above the 58 K of the load's currents (${heat.temperature_rise.text})`);
  check(heat.heating_needs_core.hidden && !heat.heating_source.hidden && heat.heating_source.text.includes("3C90"),
        `the estimate names its sources (${heat.heating_source.text})`);
  // The core the page knows decides the flux density and every verdict.
  // ETD 39 chosen, its Ae of 125 mm² typed as cm²: a warning at the top of
  // the results with "use", 5 turns on its 124.979 mm² saturate (1.28 T),
  // and nothing says cool.
  async function knownCoreState() {
    return page.evaluate(() => {
      const shown = (id) => { const e = document.getElementById(id); return e.hidden ? null : e; };
      return {
        mismatch: shown("core_mismatch") && shown("core_mismatch").textContent,
        use: shown("use_core_mismatch") && shown("use_core_mismatch").textContent,
        flux: { ...document.getElementById("flux_density").dataset },
        fluxText: document.getElementById("flux_density").textContent,
        rise: document.getElementById("temperature_rise").dataset.verdict,
        riseText: document.getElementById("temperature_rise").textContent,
        wound: document.getElementById("primary_turns_wound").textContent,
        cool: document.querySelectorAll("[data-verdict=cool]").length,
        results: document.getElementById("results").innerText,
        bar: getComputedStyle(document.getElementById("flux_density")).borderLeftWidth !== "0px",
      };
    });
  }
  await openLink("#power=200&core_area=125&secondary_voltage=35&core_shape=standard&standard_core=ETD39");
  let known = await knownCoreState();
  checkEqual(JSON.stringify(["1.28021", "1.43418", "saturates", "hot", 0, true]),
             JSON.stringify([known.flux.value, known.flux.highLine, known.flux.verdict, known.rise, known.cool, known.bar]),
             "ETD 39 with 125 typed: the flux density on its Ae saturates, the rise is hot");
  check(known.mismatch !== null && known.mismatch.includes(`(125${nbsp}cm²)`) &&
        known.mismatch.includes(`(1,24979${nbsp}cm²)`) && known.use !== null && known.use.includes("1,24979"),
        `ETD 39 with 125 typed: the warning at the results, with both numbers and "use" (${known.mismatch})`);
  check(known.fluxText.includes("rdzeń się nasyci") && known.riseText.includes("nic tu nie znaczy") &&
        !known.results.includes("chłodny") && known.wound.includes("dla wpisanego przekroju"),
        `ETD 39 with 125 typed: saturates in words, no "cool" anywhere, the turns for the typed area (${known.fluxText})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, a saturating core and the mismatch warning");
  await page.click("#use_core_mismatch");
  known = await knownCoreState();
  // 43 turns: 0.159 T at 253 V, within 0.20 T, but the IR2153's first
  // pulse (no soft start), 2 x 0.159 + 0.1 T, passes 0.38 T: high.
  checkEqual(JSON.stringify(["1,24979", null, "high", "warm"]),
             JSON.stringify([await page.$eval("#core_area", (e) => e.value), known.mismatch, known.flux.verdict,
                             known.rise]),
             "\"use\" types the core's cross-section: no warning, high for the first pulse, and warm at the drawn currents");
  // ETD 29 chosen without "use", 1,25 cm² typed: 46 turns, the flux density
  // on its 76.5082 mm², high; in English.
  await openLink("#power=200&core_area=1%2C25&secondary_voltage=35&core_shape=standard&standard_core=ETD29&lang=en");
  known = await knownCoreState();
  checkEqual(JSON.stringify(["0.227313", "0.245355", "0.269891", "high"]),
             JSON.stringify([known.flux.value, known.flux.minArea, known.flux.highLine, known.flux.verdict]),
             "ETD 29 chosen without \"use\": its flux density, high");
  check(known.mismatch !== null && known.mismatch.includes("0.765082") && known.wound.includes("typed cross-section"),
        `ETD 29 chosen without "use": the mismatch warning (${known.mismatch})`);

  await openLink(eCore("5%2C5", "15"));
  heat = await heatState();
  checkEqual(JSON.stringify(["cool", "estimate", false]),
             JSON.stringify([heat.temperature_rise.verdict, heat.temperature_rise.rthSource, heat.temperature_rise.hidden]),
             "a caliper-measured E core: the estimates of its mean turn and volume serve");
  await openLink("#power=1000&core_area=0%2C5&secondary_voltage=12&core_shape=standard&standard_core=EFD20%2F10%2F7&lang=en");
  heat = await heatState();
  checkEqual(JSON.stringify(["hot", "45", "maker", true]),
             JSON.stringify([heat.temperature_rise.verdict, heat.temperature_rise.rth,
                             heat.temperature_rise.rthSource, heat.temperature_rise.bar]),
             "an EFD 20 at 1 kW: hot, by the maker's thermal resistance, a warning");
  // Its losses outgrow the cooling: the core runs away, and says so.
  check(heat.temperature_rise.runaway === "true" && heat.temperature_rise.text.startsWith("Temperature rise: more than") &&
        heat.temperature_rise.text.includes("the temperature may not settle") &&
        heat.temperature_rise.text.includes("a larger core, fewer watts or more turns"),
        `what to do when hot (${heat.temperature_rise.text})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, the heating shown, hot");
  await openLink("#power=100&core_area=10&secondary_voltage=12");
  heat = await heatState();
  checkEqual(JSON.stringify([false, false, true, true]),
             JSON.stringify([heat.heating.hidden, heat.heating_needs_core.hidden, heat.primary_resistance.hidden,
                             heat.temperature_rise.hidden]),
             "no core: the flux density alone, and what the rest needs");

  // A round leg with a hole: its cross-section, and a hole too wide.
  const holed = "#power=100&core_area=10&secondary_voltage=12&core_shape=round&leg_diameter=12" +
                "&window_width=5%2C5&window_height=15&hole_diameter=";
  await openLink(holed + "5%2C4");
  checkEqual("0.901951", await page.$eval("#core_area_from_size", (e) => e.dataset.value),
             "a 12 mm leg with a 5,4 mm hole: 0.901951 cm²");
  check(await page.$eval("#hole_diameter_field", (e) => !e.hidden), "the hole's field, for a round leg");
  await openLink(holed + "12");
  checkEqual("Błąd: Średnica otworu musi być mniejsza od średnicy kolumny",
             await page.$eval("#hole_diameter_error", (e) => e.textContent), "a hole as wide as its leg");
  await openLink(eCore("5%2C5", "15"));
  check(await page.$eval("#hole_diameter_field", (e) => e.hidden), "no hole's field for an E core");

  });

  await story("voltage-aid", async () => {
  // The secondary voltage from a DC output: the diodes, and the diodes in
  // the current's path from the secondary's arrangement; then "use".
  await openLink("#power=100&core_area=10&dc_output_voltage=12&rectifier=silicon");
  check(await page.$eval("#voltage_help", (e) => e.open), "a link with a DC output opens its aid");
  const fromOutput = [];
  for (const [arrangement, diodes] of [["single", "schottky"], ["single", "silicon"], ["centre_tap", "schottky"],
                                       ["symmetric", "silicon"]]) {
    await page.select("#secondary_arrangement", arrangement);
    await page.select("#rectifier", diodes);
    fromOutput.push(await page.$eval("#secondary_voltage_from_output", (e) => [e.dataset.value, e.textContent]));
  }
  checkEqual(JSON.stringify([["13.2", `Napięcie uzwojenia wtórnego: 13,2${nbsp}V (prąd płynie przez dwie diody mostka)`],
                             ["14", `Napięcie uzwojenia wtórnego: 14${nbsp}V (prąd płynie przez dwie diody mostka)`],
                             ["12.6", `Napięcie każdej połówki uzwojenia wtórnego: 12,6${nbsp}V (prąd płynie przez jedną diodę)`],
                             ["13", `Napięcie każdej połówki uzwojenia wtórnego: 13${nbsp}V ` +
                                    "(prąd każdej gałęzi płynie przez jedną diodę mostka)"]]),
             JSON.stringify(fromOutput), "12 V out: 2 or 1 diodes of 0.6 or 1.0 V");
  await page.select("#secondary_arrangement", "single");
  await page.select("#rectifier", "schottky");
  await page.click("#use_secondary_voltage");
  checkEqual("13,2", await page.$eval("#secondary_voltage", (e) => e.value), "Use this voltage: 13,2 in the field");
  checkEqual("#power=100&core_area=10&secondary_voltage=13%2C2&rectifier=schottky&dc_output_voltage=12",
             await linkNow(), "the link carries the DC output and its rectifier");
  await typeInto("dc_output_voltage", "12 V");
  check(await page.$eval("#dc_output_voltage_error", (e) => !e.hidden && e.textContent.includes("samą liczbę")),
        "a bad DC output gets the answers' message");
  check(await page.$eval("#secondary_voltage_from_output", (e) => e.hidden), "and no voltage");
  await clickLanguage();
  await typeInto("dc_output_voltage", "35");
  await page.select("#secondary_arrangement", "centre_tap");
  await page.select("#rectifier", "silicon");
  // With the answers known the aid aims at full load, the bus's sag and
  // the drops of this design included; with no load 35 + 1.0 V.
  const fullLoad = await page.$eval("#secondary_voltage_from_output", (e) => ({ ...e.dataset }));
  check(fullLoad.aim === "full_load" && fullLoad.fromDesign === "true" && Number(fullLoad.value) > 37,
        `English: 35 V out at full load, above 36 V (${JSON.stringify(fullLoad)})`);
  await page.select("#dc_output_aim", "no_load");
  checkEqual(`Voltage of each half of the secondary: 36${nbsp}V (the current flows through one diode)`,
             await page.$eval("#secondary_voltage_from_output", (e) => e.textContent), "English: 35 V out with no load, 36 V");
  check((await linkNow()).includes("dc_output_aim=no_load"), "the aim chosen goes into the link");
  await page.select("#dc_output_aim", "full_load");
  await page.select("#secondary_arrangement", "single");
  await clickLanguage();
  // Earlier links named the rectifier's circuit: a centre tap is the arrangement.
  await openLink("#power=100&core_area=10&secondary_voltage=12&dc_output_voltage=35&rectifier=centre_tap_silicon" +
                 "&dc_output_aim=no_load");
  checkEqual(JSON.stringify(["centre_tap", "silicon", "36"]),
             JSON.stringify(await page.evaluate(() => ["secondary_arrangement", "rectifier", "secondary_voltage_from_output"]
               .map((id) => document.getElementById(id).value ?? document.getElementById(id).dataset.value))),
             "an earlier link's centre tap with silicon diodes");
  await openLink("#power=100&core_area=10&secondary_voltage=12&dc_output_voltage=12&rectifier=bridge_silicon");
  checkEqual(JSON.stringify(["single", "silicon"]),
             JSON.stringify(await page.evaluate(() => [document.getElementById("secondary_arrangement").value,
                                                       document.getElementById("rectifier").value])),
             "an earlier link's bridge of silicon diodes");

  });

  await story("halves", async () => {
  // A centre-tapped secondary for ETD 34 at 200 W, as page_view_test.cpp
  // works it: each half's wire and turns, both halves in the window's share
  // and the copper loss; the four results stay.
  async function halvesState() {
    return page.evaluate(() => Object.fromEntries(
      ["secondary_halves", "secondary_half_wire_diameter", "secondary_half_wire_standard",
       "secondary_half_wire_strands", "secondary_turns_total", "secondary_wire_diameter", "secondary_turns_wound",
       "window_fill", "secondary_resistance", "secondary_copper_loss", "temperature_rise"]
        .map((id) => {
          const e = document.getElementById(id);
          return [id, { ...e.dataset, hidden: e.hidden, text: e.textContent }];
        })));
  }
  const halves = {};
  for (const arrangement of ["single", "centre_tap", "symmetric"]) {
    await openLink(`${etd34}&secondary_arrangement=${arrangement}`);
    halves[arrangement] = await halvesState();
    const h = halves[arrangement];
    checkEqual(JSON.stringify(["1.1444", "12"]),
               JSON.stringify([h.secondary_wire_diameter.value, h.secondary_turns_wound.value]),
               `${arrangement}: the results stay the calculator's`);
  }
  // The secondary's DC loss worked by hand at the load's current (both
  // halves: 2 I_half^2 R_half), at the drawn one: times the ratio squared;
  // with the layers, more; the rise above that of the load's.
  const drawnLoss = (h, atLoad) => {
    const ratio = Number(h.secondary_copper_loss.ratio);
    const layers = Number(h.secondary_copper_loss.value) / Number(h.secondary_copper_loss.dc);
    return ratio > 1.2 && ratio < 1.8 && layers > 1 && layers < 4 &&
      Math.abs(Number(h.secondary_copper_loss.dc) / (atLoad * ratio * ratio) - 1) < 0.006;
  };
  let h = halves.single;
  checkEqual(JSON.stringify([true, "22.0", "0.0134585", true]),
             JSON.stringify([h.secondary_halves.hidden, h.window_fill.value, h.secondary_resistance.value,
                             drawnLoss(h, 0.439461)]),
             "a single winding: no halves, the share and the loss as before");
  h = halves.centre_tap;
  checkEqual(JSON.stringify([false, "0.962324", "1.000", "18", "3", "0.560", "3", "23", "24", "26.7",
                             "0.0224308", "0.738903", true, true]),
             JSON.stringify([h.secondary_halves.hidden, h.secondary_half_wire_diameter.value,
                             h.secondary_half_wire_standard.value, h.secondary_half_wire_standard.awg,
                             h.secondary_half_wire_strands.count, h.secondary_half_wire_strands.value,
                             h.secondary_half_wire_strands.awgCount, h.secondary_half_wire_strands.awg,
                             h.secondary_turns_total.value, h.window_fill.value, h.secondary_resistance.value,
                             h.secondary_resistance.copper, drawnLoss(h, 0.732432),
                             Number(h.temperature_rise.text.match(/\d+/)[0]) > 60]),
             "a centre tap: each half's wire, strands and turns; the share, resistance, loss and rise");
  checkEqual(JSON.stringify([`Średnica drutu każdej połówki: 0,962324${nbsp}mm`,
                             `2${nbsp}×${nbsp}12${nbsp}zw. z${nbsp}odczepem w${nbsp}środku (razem 24${nbsp}zw.)`]),
             JSON.stringify([h.secondary_half_wire_diameter.text, h.secondary_turns_total.text]),
             "a centre tap in words");
  check(h.secondary_resistance.text.includes("każda połówka") && h.secondary_copper_loss.text.includes("obu połówek"),
        `one half's resistance, both halves' loss (${h.secondary_resistance.text} ${h.secondary_copper_loss.text})`);
  h = halves.symmetric;
  checkEqual(JSON.stringify(["0.809215", "0.850", "20", "3", "2", "24", "22.4", true, true]),
             JSON.stringify([h.secondary_half_wire_diameter.value, h.secondary_half_wire_standard.value,
                             h.secondary_half_wire_standard.awg, h.secondary_half_wire_strands.count,
                             h.secondary_half_wire_strands.awgCount, h.secondary_turns_total.value,
                             h.window_fill.value, drawnLoss(h, 0.366216),
                             Number(h.temperature_rise.text.match(/\d+/)[0]) > 51]),
             "symmetric rails: each half's wire, strands and turns; the share, loss and rise");
  await clickLanguage();
  h = await halvesState();
  check(h.secondary_turns_total.text === "2 × 12 turns with a tap in the middle (24 turns in all)" &&
        (await page.$eval("#secondary_halves_heading", (e) => e.textContent)).includes("±U"),
        `symmetric rails in English (${h.secondary_turns_total.text})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, symmetric rails chosen");
  check((await linkNow()).includes("&secondary_arrangement=symmetric&"),
        "the link carries the arrangement");
  await page.select("#secondary_arrangement", "single");
  check(!(await linkNow()).includes("secondary_arrangement") &&
        await page.$eval("#secondary_halves", (e) => e.hidden),
        "a single winding again: no halves, and the link goes without it");
  await clickLanguage();

  });

  await story("frequency", async () => {
  // The switching frequency: ETD 34 at 200 W and 100 kHz as
  // page_view_test.cpp works it; the results stay those for 50 kHz.
  async function frequencyState() {
    return page.evaluate(() => Object.fromEntries(
      ["frequency_help", "frequency_results", "frequency_heading", "frequency_flux_density", "frequency_primary_turns",
       "frequency_secondary_turns", "frequency_wound_voltage", "frequency_strand", "frequency_needs_core",
       "frequency_temperature_rise", "frequency_source", "primary_turns_wound", "switching_frequency_error"]
        .map((id) => {
          const e = document.getElementById(id);
          return [id, { ...e.dataset, hidden: e.hidden, text: e.textContent, open: e.open }];
        })));
  }
  await openLink(`${etd34}&switching_frequency=100`);
  let at = await frequencyState();
  checkEqual(JSON.stringify([true, false, "0.106066", "41", "9", "35.122", "0.400", "0.209027", "2", "9", "hot",
                             "55"]),
             JSON.stringify([at.frequency_help.open, at.frequency_results.hidden, at.frequency_flux_density.value,
                             at.frequency_primary_turns.value, at.frequency_secondary_turns.value,
                             at.frequency_wound_voltage.value, at.frequency_strand.value, at.frequency_strand.delta,
                             at.frequency_strand.primaryCount, at.frequency_strand.secondaryCount,
                             at.frequency_temperature_rise.verdict, at.primary_turns_wound.value]),
             "100 kHz: the aid open, B_f, whole turns, voltage, strands and rise; 55 turns at 50 kHz stay");
  checkEqual(JSON.stringify([`Przy częstotliwości 100${nbsp}kHz`,
                             `Uzwojenie pierwotne: 38,8387${nbsp}zw.${nbsp}– w${nbsp}pełnych zwojach: 41${nbsp}zw.`,
                             `Głębokość wnikania w${nbsp}miedzi: 0,209${nbsp}mm, więc pojedynczy drut nie grubszy niż 2δ: ` +
                             `uzwojenie pierwotne 2${nbsp}×${nbsp}0,400${nbsp}mm, wtórne 9${nbsp}×${nbsp}0,400${nbsp}mm równolegle.`]),
             JSON.stringify([at.frequency_heading.text, at.frequency_primary_turns.text, at.frequency_strand.text]),
             "100 kHz in words");
  // 44 K at the load's currents; more at the drawn ones.
  check(Number(at.frequency_temperature_rise.value) > 44 &&
        at.frequency_temperature_rise.text.includes(`około ${Math.round(Number(at.frequency_temperature_rise.value))}${nbsp}K`) &&
        at.frequency_source.text.includes("dotyczą 50") && at.frequency_flux_density.text.includes(`0,106${nbsp}T`),
        `the rise at 100 kHz, and which numbers are for which frequency (${at.frequency_temperature_rise.text})`);
  await typeInto("switching_frequency", "600");
  at = await frequencyState();
  check(at.frequency_results.hidden && !at.switching_frequency_error.hidden &&
        at.switching_frequency_error.text.includes("od 10 do 500"),
        `600 kHz: a message, no figures (${at.switching_frequency_error.text})`);
  await typeInto("switching_frequency", "");
  at = await frequencyState();
  check(at.frequency_results.hidden && at.switching_frequency_error.hidden,
        "the frequency cleared: the page as for 50 kHz, no message");
  await typeInto("switching_frequency", "65");
  check((await linkNow()).includes("&switching_frequency=65"), "the link carries the frequency");
  await clickLanguage();
  at = await frequencyState();
  checkEqual(JSON.stringify(["At your frequency: 65\u00a0kHz", "50", "11"]),
             JSON.stringify([at.frequency_heading.text, at.frequency_primary_turns.value,
                             at.frequency_secondary_turns.value]),
             "65 kHz in English: 50 and 11 turns");
  checkEqual("", (await axeViolations()).join("; "), "axe, the frequency aid with its figures");
  await typeInto("switching_frequency", "abc");
  checkEqual("", (await axeViolations()).join("; "), "axe, the frequency's message");
  await clickLanguage();
  await openLink("#power=100&core_area=10&secondary_voltage=12&switching_frequency=100");
  at = await frequencyState();
  check(!at.frequency_needs_core.hidden && at.frequency_temperature_rise.hidden, "no core: what the losses at f need");

  });

  await story("guards", async () => {
  // A browser too old to unpack the one-file page's files says so (not
  // that the site's page is open from disk).
  const old = await browser.newPage();
  await old.setRequestInterception(true);
  old.on("request", (request) => (request.url().split("#")[0] === pageUrl ? request.continue() : request.abort()));
  await old.evaluateOnNewDocument(() => { delete window.DecompressionStream; });
  await old.goto(pageUrl, { waitUntil: "load" });
  await old.waitForFunction(() => document.getElementById("results_status").textContent.includes("za stara"),
                            { timeout: 5000 }).catch(() => {});
  check((await old.$eval("#results_status", (e) => e.textContent)).includes("za stara"),
        "a browser without DecompressionStream: the page says it is too old");
  await old.close();
  // A datasheet's Ae typed as cm²: a warning, read with the field, and a
  // button that converts it.
  await typeInto("core_area", "97,1");
  const warning = await page.evaluate(() => ({
    text: document.getElementById("core_area_warning").hidden ? null
      : document.getElementById("core_area_warning").textContent,
    describedBy: document.getElementById("core_area").getAttribute("aria-describedby"),
    button: document.getElementById("convert_core_area").textContent,
  }));
  check(warning.text && warning.text.includes(`97,1${nbsp}mm² to 0,971${nbsp}cm²`),
        `97,1 in the cm² field: the warning (${warning.text})`);
  checkEqual("core_area_hint core_area_warning", warning.describedBy, "the warning read with the field");
  checkEqual(null, await page.$eval("#core_area", (e) => e.getAttribute("aria-invalid")), "a warning, not an error");
  checkEqual("Przelicz na cm²: 0,971", warning.button, "the convert button");
  await page.click("#convert_core_area");
  checkEqual(["0,971", true], await page.evaluate(() => [document.getElementById("core_area").value,
                                                          document.getElementById("core_area_warning").hidden]),
             "converted: 0,971 in the field, no warning");

  // Guards at the fields, hints rather than refusals: "±40" read as one
  // rail's 40 V with ±U offered; 230 V perhaps the mains; dimensions that
  // look like centimetres, with a button that multiplies them; an answer
  // left empty marked at its own field.
  const guard = (id) => page.evaluate((warningId) => {
    const element = document.getElementById(warningId);
    return element.hidden ? null : [element.dataset.kind || "", element.textContent];
  }, id);
  await openLink("#power=300&core_area=1%2C25");
  await typeInto("secondary_voltage", "±40");
  checkEqual(JSON.stringify(["plus_minus", `Odczytano 40${nbsp}V, czyli napięcie jednej gałęzi. Zasilacz ±40${nbsp}V ` +
                             `potrzebuje uzwojenia wtórnego z${nbsp}odczepem środkowym i${nbsp}mostkiem (±U).`]),
             JSON.stringify(await guard("secondary_voltage_warning")), "±40: read as 40, ±U offered");
  checkEqual(["10.6", null], await page.evaluate(() => [document.getElementById("secondary_turns").dataset.value,
                                                       document.getElementById("secondary_voltage").getAttribute("aria-invalid")]),
             "±40: the results for 40 V, no error");
  await page.click("#use_symmetric");
  checkEqual(["symmetric", true], await page.evaluate(() => [document.getElementById("secondary_arrangement").value,
                                                             document.getElementById("use_symmetric").hidden]),
             "±U chosen by its button");
  check((await linkNow()).includes("secondary_arrangement=symmetric"), "±U in the link");
  await typeInto("secondary_voltage", "230");
  checkEqual("above_mains", (await guard("secondary_voltage_warning"))[0], "230 V: perhaps the mains'");
  await typeInto("secondary_voltage", "199");
  checkEqual(null, await guard("secondary_voltage_warning"), "199 V: no hint");
  await openLink("#core_shape=e&leg_width=1%2C2&core_depth=1%2C5&window_width=0%2C55&window_height=1%2C5");
  check(await guard("dimensions_warning") !== null, "dimensions of 1,5 mm at most: perhaps centimetres");
  // Scrolled to first: the aid is laid out as it comes into view.
  await page.$eval("#multiply_dimensions", (button) => button.scrollIntoView({ block: "center" }));
  await page.click("#multiply_dimensions");
  checkEqual(JSON.stringify(["12", "15", "5,5", "15", null]), JSON.stringify(await page.evaluate(() =>
    [...["leg_width", "core_depth", "window_width", "window_height"].map((id) => document.getElementById(id).value),
     document.getElementById("dimensions_warning").hidden ? null : "shown"])), "multiplied by 10: in millimetres");
  await page.goto("about:blank");
  await page.goto(pageUrl, { waitUntil: "load" });
  await page.waitForSelector("html[data-calculator=ready]");
  await page.type("#power", "100");
  await page.focus("#core_area");
  await page.focus("#secondary_voltage");
  checkEqual(JSON.stringify([true, false, true]), JSON.stringify(await page.evaluate(() =>
    ["power_error", "core_area_error", "secondary_voltage_error"].map((id) => document.getElementById(id).hidden))),
             "an answer left empty: marked at its field as the person moves on");
  await page.type("#secondary_voltage", "12");
  await page.focus("#power");
  checkEqual(false, await page.$eval("#core_area_error", (e) => e.hidden), "the one answer still empty is marked");
  checkEqual("", (await axeViolations()).join("; "), "axe, the guards");

  // The print button prints.
  await page.evaluate(() => { window.printed = 0; window.print = () => { window.printed += 1; }; });
  await page.click("#print_page");
  checkEqual(1, await page.evaluate(() => window.printed), "the print button prints");

  // Both aids open, with results, a warning and messages: axe finds nothing.
  await openLink(`${eCore("3%2C5", "3")}&dc_output_voltage=12&rectifier=schottky`.replace("1%2C8", "97%2C1"));
  checkEqual("", (await axeViolations()).join("; "), "axe, both aids open, a warning and a tight window");
  await typeInto("dc_output_voltage", "x");
  await typeInto("window_width", "");
  checkEqual("", (await axeViolations()).join("; "), "axe, both aids open, with messages");

  // Every shape's picture at 360 px, light and dark, to look at.
  await page.setViewport({ width: 360, height: 640 });
  for (const scheme of ["light", "dark"]) {
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    const [arrowHead, text] = await page.evaluate(() => [getComputedStyle(document.querySelector("#arrow path")).fill,
                                                          getComputedStyle(document.body).color]);
    checkEqual(text, arrowHead, `${scheme}: the pictures' arrow heads in the text's colour`);
    for (const shape of ["e", "round", "ring"]) {
      await openLink(`#core_shape=${shape}`);
      const aid = await page.$("#core_help");
      await aid.screenshot({ path: screenshotPath.replace(/\.png$/, `-core-${shape}-${scheme}.png`) });
    }
  }
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
  await page.setViewport({ width: 800, height: 900 });

  });

  await story("bench", async () => {
  // The bench card: the windings step by step on the bobbin, each step's
  // figures in its data attributes. The layers were counted outside the
  // code: ETD 39's bobbin 25.7 mm broad and 6.75 mm deep, 2.5 mm margins,
  // 0.560 mm wire of grade 2 at 0.630 mm; Dowell's factors are the design's
  // for the currents the rectifiers draw (worked layer by layer against
  // Python in ac_resistance_test.cpp and winding_build_test.cpp), shown here
  // as the card has them: the first half's partial second layer lies in the
  // field's peak, the second half's at its zero.
  await openLink("#power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric" +
                 "&core_shape=standard&standard_core=ETD39");
  let bench = await benchState();
  checkEqual("primary_half 22 2×0.560/0.630 16/2 m2.5 F2.328; tape 3×0.060; " +
             "secondary_halves 11 3×0.560/0.630 5/3 m2.5 F1.675; tape 3×0.060; " +
             "primary_half 22 2×0.560/0.630 16/2 m2.5 F1.773; tape 3×0.060",
             stepFigures(bench), "ETD 39, ±40 V: the sandwich's steps");
  checkEqual(JSON.stringify(["fits", "4.95", "6.75", "20.7"]),
             JSON.stringify([bench.build.verdict, bench.build.heightMm, bench.build.bobbinHeightMm, bench.build.widthMm]),
             "ETD 39, ±40 V: the build against the bobbin");
  check(bench.heading === `Jak nawinąć: krok po kroku (dla 50${nbsp}kHz)` &&
        bench.steps[0].text.startsWith(`Taśma marginesowa 2,5${nbsp}mm`) &&
        bench.steps[2].text.includes("bifilarnie") && bench.steps[2].text.includes("odczep środkowy") &&
        bench.steps[1].text.startsWith("Owiń uzwojenie trzema warstwami taśmy poliestrowej") && !bench.warningShown,
        `the steps in Polish (${bench.steps[2].text})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, the bench card");
  await page.select("#winding_order", "simple");
  bench = await benchState();
  checkEqual("primary 44 2×0.560/0.630 16/3 m2.5 F5.020; tape 3×0.060; " +
             "secondary_halves 11 3×0.560/0.630 5/3 m2.5 F3.032; tape 3×0.060",
             stepFigures(bench), "ETD 39, ±40 V: primary, then secondary");
  check((await linkNow()).includes("&winding_order=simple"), "the link carries the order");
  // ETD 34 (20.9 mm between the flanges) with triple-insulated wire on the
  // secondary (0.560 + 0.305 mm) and grade 1 enamel (0.606 mm), in English:
  // no margins, one layer of tape.
  await openLink("#power=200&core_area=0%2C971&secondary_voltage=35&secondary_arrangement=symmetric" +
                 "&core_shape=standard&standard_core=ETD34&insulation=tiw&wire_grade=1&lang=en");
  bench = await benchState();
  checkEqual("primary_half 28 1×0.560/0.606 34/1 m0 F1.267; tape 1×0.060; " +
             "secondary_halves 12 3×0.560/0.865 4/3 m0 F1.565; tape 1×0.060; " +
             "primary_half 27 1×0.560/0.606 34/1 m0 F1.253; tape 1×0.060",
             stepFigures(bench), "ETD 34, ±35 V, TIW and grade 1: the steps");
  checkEqual(JSON.stringify(["fits", "3.987"]), JSON.stringify([bench.build.verdict, bench.build.heightMm]),
             "ETD 34, TIW: the build");
  check(bench.steps[2].text.includes("triple-insulated wire (TIW)") &&
        bench.steps[2].text.startsWith("Both halves of the secondary together (bifilar)") &&
        bench.heading === `How to wind it: step by step (for 50${nbsp}kHz)`,
        `the steps in English (${bench.steps[2].text})`);
  const hash = await linkNow();
  check(["insulation=tiw", "wire_grade=1", "lang=en"].every((part) => hash.includes(part)) &&
        !hash.includes("winding_order"), `the link keeps the insulation and the grade, not the default order (${hash})`);
  await page.select("#insulation", "none");
  bench = await benchState();
  check(bench.warningShown, "no insulation: a warning");
  checkEqual("", (await axeViolations()).join("; "), "axe, the bench card in English with its warning");

  });

  await story("foil", async () => {
  // A car amplifier's supply: 400 W for ±35 V from a 12 V push-pull at 40
  // kHz on ETD 54. Its primary is 2 × 2 turns of 17 strands: the plan
  // offers copper foil, and its button chooses it. Then one foil a layer
  // across the bobbin between the margins, the halves foil over foil, its
  // leads said, the link carrying it; the heating reads the currents the
  // rectifiers draw and the rise, for this push-pull, a full bridge and a
  // ±U half-bridge.
  const pushPull = "#converter=push_pull_12&power=400&core_area=2%2C8&secondary_voltage=35" +
                   "&secondary_arrangement=symmetric&switching_frequency=40&core_shape=standard&standard_core=ETD54";
  await openLink(pushPull);
  const planItems = () => page.evaluate(() => [...document.querySelectorAll("#plan_windings li")]
    .map((li) => ({ ...li.dataset, text: li.textContent, button: Boolean(li.querySelector("button.use-foil")) })));
  let plan = await planItems();
  check(plan[0].foilOffered === "true" && plan[0].button && plan[0].strands === "17" &&
        plan[0].text.includes("Liczba drutów obok siebie (17) jest duża") && !plan[1].button,
        `the plan offers foil for 17 strands (${plan[0].text})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, the plan's offer of foil");
  // Into view first: the parts laid out as they come into view move it.
  const useFoil = await page.$("#plan_windings li button.use-foil");
  await useFoil.evaluate((button) => button.scrollIntoView({ block: "center" }));
  await new Promise((resolve) => { setTimeout(resolve, 200); });
  await useFoil.click();
  await page.waitForFunction(() => document.querySelector("#plan_windings li").dataset.conductor === "foil");
  plan = await planItems();
  const bench = await benchState();
  const halves = bench.steps[0];
  check(plan[0].conductor === "foil" && plan[0].strands === "1" && plan[0].foilWidthMm === bench.build.widthMm &&
        plan[0].text.includes(`taśma miedziana ${plan[0].wireMm.replace(".", ",")}${nbsp}×${nbsp}`) &&
        await page.$eval("#primary_conductor", (e) => e.value) === "foil",
        `the button chooses foil: the plan says it (${plan[0].text})`);
  check(halves.conductor === "foil" && halves.turnsPerLayer === "1" && halves.layers === "4" &&
        halves.foilWidthMm === bench.build.widthMm && halves.text.includes("taśma na taśmie") &&
        halves.text.includes("przylutuj wyprowadzenie"),
        `the bench card winds the foil, its halves foil over foil, its leads said (${halves.text})`);
  check((await linkNow()).includes("primary_conductor=foil"), "the link carries the foil");
  await page.setViewport({ width: 360, height: 800 });
  await (await page.$("#bench_card")).screenshot({ path: screenshotPath.replace(/\.png$/, "-foil-bench-360.png") });
  await (await page.$("#heating")).screenshot({ path: screenshotPath.replace(/\.png$/, "-foil-heating-360.png") });
  await page.setViewport({ width: 800, height: 900 });
  checkEqual("", (await axeViolations()).join("; "), "axe, a foil winding");
  // In English, from the link.
  await openLink(`${pushPull}&primary_conductor=foil&lang=en`);
  plan = await planItems();
  check(plan[0].conductor === "foil" && plan[0].text.includes("copper foil"), `foil in English (${plan[0].text})`);
  // The currents the rectifiers draw and the rise: each copper loss's
  // data-current above its load's figure, the rise from the core's
  // temperature in 40 °C air.
  const heating = () => page.evaluate(() => {
    const data = (id) => ({ ...document.getElementById(id).dataset });
    return { primary: data("primary_copper_loss"), secondary: data("secondary_copper_loss"),
             rise: data("temperature_rise") };
  });
  const links = {
    "a 12 V push-pull": `${pushPull}&primary_conductor=foil`,
    "an 800 W ±60 V full bridge": "#converter=full_bridge&power=800&core_area=2%2C11&secondary_voltage=60" +
      "&secondary_arrangement=symmetric&switching_frequency=60&core_shape=standard&standard_core=ETD49",
    "a 200 W ±35 V half-bridge": `${etd34}&secondary_arrangement=symmetric`,
  };
  for (const [name, link] of Object.entries(links)) {
    await openLink(link);
    const h = await heating();
    check(Number(h.primary.current) > Number(h.primary.loadCurrent) &&
          Number(h.secondary.current) > Number(h.secondary.loadCurrent) &&
          Math.abs(Number(h.rise.core) - 40 - Number(h.rise.value)) < 1e-3 && h.rise.ambient === "40" &&
          ["cool", "warm", "hot"].includes(h.rise.verdict),
          `${name}: the drawn currents and the rise (${JSON.stringify(h)})`);
  }

  });

  await story("further", async () => {
  // Further windings on one primary: 300 W at ±40 V on ETD 39 with ±15 V
  // at 1 A a rail and 15 V at 0.5 A, added by keyboard and mouse. The
  // turns from turns_plan_test.cpp's table (worked with exact fractions):
  // 43 for the primary, 11, 4 and 4; the first carries 300 − 30 − 7.5 W;
  // the 15 V one (2.5 % of P) is an auxiliary, wound over the second half.
  async function furtherState(number) {
    return page.evaluate((n) => ["turns", "voltage", "wire"].map((part) => {
      const element = document.getElementById(`winding_${n}_${part}`);
      return element.hidden ? null : { ...element.dataset };
    }), number);
  }
  await openLink("#power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric" +
                 "&core_shape=standard&standard_core=ETD39");
  check(await page.$eval("#winding_2_fields", (e) => e.hidden), "no further winding until one is added");
  await page.click("#add_winding");
  check(await page.evaluate(() => document.activeElement.id === "secondary_voltage_2"),
        "adding a winding shows its fields and puts the cursor in its voltage");
  await page.keyboard.type("15");
  await typeInto("secondary_current_2", "1");
  await page.select("#secondary_arrangement_2", "symmetric");
  await page.click("#add_winding");
  await page.keyboard.type("15");
  await typeInto("secondary_current_3", "0,5");
  checkEqual(JSON.stringify([{ value: "4" }, { value: "14.8837", verdict: "ok" }, { value: "0.530", awg: "24", diameter: "0.504627" }]),
             JSON.stringify(await furtherState(2)), "winding 2: ±15 V at 1 A");
  checkEqual(JSON.stringify([{ value: "4" }, { value: "14.8837", verdict: "ok" }, { value: "0.375", awg: "27", diameter: "0.356825" }]),
             JSON.stringify(await furtherState(3)), "winding 3: 15 V at 0.5 A");
  checkEqual(JSON.stringify(["43", "11", "262.5"]),
             JSON.stringify(await page.evaluate(() => ["primary_turns_wound", "secondary_turns_wound", "first_output"]
               .map((id) => document.getElementById(id).dataset.value))),
             "one primary for all, and what the first winding delivers");
  const bench = await benchState();
  // Each further winding where it loses less: both over the second half,
  // where the field is weak (between the halves the 10 % one would lose more).
  checkEqual("0 1 0 2 3", bench.steps.filter((s) => s.kind === "winding").map((s) => s.number).join(" "),
             "the steps: a half, the first secondary, the other half, the further windings over it");
  check(bench.steps[6].text.includes("na wierzchu") && bench.steps[8].text.includes("na wierzchu") &&
        bench.steps[6].text.includes("Uzwojenie 2, obie połówki naraz"),
        `the steps name the windings (${bench.steps[6].text})`);
  let link = await linkNow();
  check(["secondary_voltage_2=15", "secondary_current_2=1", "secondary_arrangement_2=symmetric",
         "secondary_voltage_3=15", "secondary_current_3=0%2C5"].every((part) => link.includes(part)) &&
        !link.includes("secondary_arrangement_3"), `the link carries the windings (${link})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, three windings");
  // Winding 2 taking all of P, winding 3's current gone: each said at its field.
  await typeInto("secondary_current_2", "10");
  await typeInto("secondary_current_3", "");
  const messages = await page.evaluate(() => ["secondary_current_2", "secondary_current_3"]
    .map((id) => [document.getElementById(`${id}_error`).textContent,
                  document.getElementById(id).getAttribute("aria-invalid")]));
  check(messages[0][0].includes("co najmniej moc P") && messages[0][1] === "true" &&
        messages[1][0].includes("Wpisz prąd wyjścia") && messages[1][1] === "true",
        `the windings' messages (${JSON.stringify(messages)})`);
  check(await page.$eval("#further_results", (e) => e.hidden), "no further windings shown while they are wrong");
  checkEqual("", (await axeViolations()).join("; "), "axe, the windings' messages");
  // Removed: its fields gone from the link, the cursor back at "add".
  await page.click("#remove_winding_2");
  link = await linkNow();
  check(!link.includes("secondary_voltage_2") && !link.includes("secondary_arrangement_2") &&
        await page.$eval("#winding_2_fields", (e) => e.hidden) &&
        await page.evaluate(() => document.activeElement.id === "add_winding"),
        `winding 2 removed (${link})`);
  // 12 V and 5 V at 2 A on 1 cm² typed: 64 turns, above the formula's 53,
  // 5 and 2 turns (12.5 V and 5 V); in English at 70 kHz on ETD 39 the
  // windings at 70 kHz.
  await openLink("#power=100&core_area=1&secondary_voltage=12&secondary_voltage_2=5&secondary_current_2=2");
  checkEqual(JSON.stringify(["64", "5", "2", "12.5", "5"]),
             JSON.stringify(await page.evaluate(() => ["primary_turns_wound", "secondary_turns_wound", "winding_2_turns",
                                                       "wound_voltage", "winding_2_voltage"]
               .map((id) => document.getElementById(id).dataset.value))),
             "12 V and 5 V: one primary of 64 turns");
  check(!(await page.$eval("#winding_2_fields", (e) => e.hidden)), "a link's winding shows its fields");
  await page.setViewport({ width: 360, height: 640 });
  checkEqual(360, await page.evaluate(() => document.documentElement.scrollWidth),
             "a phone with a further winding: no sideways scrolling");
  await page.screenshot({ path: screenshotPath.replace(/\.png$/, "-windings-360.png"), fullPage: true });
  await page.setViewport({ width: 800, height: 900 });
  await openLink("#power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric" +
                 "&secondary_voltage_2=15&secondary_current_2=1&secondary_arrangement_2=symmetric" +
                 "&secondary_voltage_3=15&secondary_current_3=0.5&core_shape=standard&standard_core=ETD39" +
                 "&switching_frequency=70&lang=en");
  const atFrequency = await page.$eval("#frequency_further", (e) => e.textContent);
  check(atFrequency === "At 70 kHz the other windings: winding 2: 4 turns (14.8837 V, −0.8%), 2 × 0.475 mm; " +
        "winding 3: 4 turns (14.8837 V, −0.8%), 1 × 0.475 mm.", `the windings at 70 kHz (${atFrequency})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, three windings in English at 70 kHz");
  // One set of turns to wind per winding: "wind" only in the plan, which
  // gives what the frequency's part and the bench card give.
  for (const [link, count] of [
    ["#power=100&core_area=10&secondary_voltage=12", 2],
    ["#power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric&core_shape=standard" +
     "&standard_core=ETD39&switching_frequency=70", 2],
    ["#power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric" +
     "&secondary_voltage_2=15&secondary_current_2=1&secondary_arrangement_2=symmetric" +
     "&secondary_voltage_3=15&secondary_current_3=0.5&core_shape=standard&standard_core=ETD39" +
     "&switching_frequency=70&lang=en", 4],
    ["#converter=push_pull_12&power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric" +
     "&core_shape=standard&standard_core=ETD39", 2],
  ]) {
    await openLink(link);
    const seen = await page.evaluate(() => {
      const wind = /(nawiń|\bwind) (\d|2\s×)/;
      const outside = [...document.querySelectorAll("#results p, #results li, #results dd")]
        .filter((e) => !e.closest("#plan") && !e.hidden && e.children.length === 0 && wind.test(e.textContent))
        .map((e) => e.textContent);
      const plan = [...document.querySelectorAll("#plan_windings li")].map((li) => ({ ...li.dataset }));
      const steps = [...document.querySelectorAll("#winding_steps li[data-kind=winding]")].map((li) => ({ ...li.dataset }));
      const at = (id) => document.getElementById(id).dataset.value;
      return { outside, plan, steps, primary: at("frequency_primary_turns") || at("primary_turns_wound") };
    });
    checkEqual("", seen.outside.join(" | "), `${link}: "wind" only in the plan`);
    checkEqual(count, seen.plan.length, `${link}: one plan line a winding`);
    if (seen.steps.length > 0) {
      // Each winding's turns, wire and layers as the bench card winds them.
      const fromSteps = seen.plan.map((w) => seen.steps.filter((s) => s.number === w.number)
        .map((s) => [s.wireMm, s.strands, s.layers]).flat().join(" "));
      const fromPlan = seen.plan.map((w) => w.layers.split("+").map((l) => [w.wireMm, w.strands, l]).flat().join(" "));
      checkEqual(JSON.stringify(fromSteps), JSON.stringify(fromPlan), `${link}: the plan's wires and layers`);
    }
    const split = seen.steps.filter((s) => s.winding === "primary_half").length === 2 ? 2 : 1;
    checkEqual(seen.primary, seen.plan[0].turns, `${link}: the plan's primary turns`);
    check(split === 1 || seen.plan[0].layers.includes("+"), `${link}: a split primary's layers, half by half`);
  }
  });

  await story("advice", async () => {
  // "Which core?": worked out only while open; the smallest cores that
  // suit, each designed for its least loss, by Ve, and the ones just too
  // small below them; rings left out of a mains design of every family; a
  // family; "use this core" chooses it with that design, and the page then
  // shows the list's figures; the plan under the calculator's rule offers
  // the least loss; the link; none for 100 kW.
  async function adviceState() {
    return page.evaluate(() => ({
      status: document.getElementById("core_advice_status").textContent,
      cores: [...document.querySelectorAll("#core_advice li")].map((li) => ({ ...li.dataset,
        text: li.textContent, current: li.getAttribute("aria-current") })),
      near: [...document.querySelectorAll("#core_advice_near li")].map((li) => ({ ...li.dataset, text: li.textContent })),
      nearShown: !document.getElementById("core_advice_near").hidden,
      rings: document.getElementById("core_advice_rings").hidden ? "" : document.getElementById("core_advice_rings").textContent,
    }));
  }
  async function chooseAdviceFamily(family) {
    await page.select("#core_advice_family", family);
    await page.waitForFunction((name) => [...document.querySelectorAll("#core_advice li")]
      .every((li) => li.dataset.core.startsWith(name + " ")), {}, family);
  }
  await openLink("#power=200&secondary_voltage=35&secondary_arrangement=symmetric");
  let advice = await adviceState();
  checkEqual(0, advice.cores.length, "Which core?, closed: nothing worked out");
  await page.click("#core_advice_help summary");
  await page.waitForSelector("#core_advice li");
  advice = await adviceState();
  checkEqual(10, advice.cores.length, "Which core? for 200 W ±35 V: ten cores");
  check(advice.cores.every((core, i) => i === 0 || Number(advice.cores[i - 1].volume) <= Number(core.volume)),
        "Which core?: the smallest Ve first");
  check(advice.cores.every((core) => !core.core.startsWith("T ")) && advice.rings.includes("wybierz rodzinę T"),
        `Which core?, all families, mains margins: no rings, and the note says how to see them (${advice.rings})`);
  check(advice.status.includes(`przy około 50${nbsp}kHz`), `Which core?: the frequency said (${advice.status})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, Which core? open");
  await chooseAdviceFamily("ETD");
  advice = await adviceState();
  // Designed for its least loss, ETD 44 runs cool: without a soft start
  // (the half-bridge's IR2153) B at 253 V within 0.14 T, 41 turns of 3 x
  // 0.560 mm at 0.113 T (37 at 0.125 T with one, the adviser's own test);
  // ETD 39 below it runs warm.
  checkEqual(["ETD 44/22/15", "41", "18196.4", "3", "least_loss"],
             [advice.cores[0].core, advice.cores[0].turns, advice.cores[0].volume, advice.cores[0].strands,
              advice.cores[0].rule], "Which core?, ETD: ETD 44/22/15 first, 41 turns of 3 strands");
  // Compared with plain spaces: the page ties numbers to their units.
  check(advice.cores[0].text.replace(/\u00a0/g, " ").includes("pierwotne 41 zw., 3 × 0,560 mm równolegle; " +
                                                             "wtórne 2 × 9 zw., każda połówka: 6 × 0,560 mm równolegle; B 0,113 T"),
        `Which core?: the windings and B said (${advice.cores[0].text})`);
  check(advice.nearShown && advice.near[0].core === "ETD 39/20/13" && advice.near[0].reason === "rise" &&
        Number(advice.near[0].figure) > 40 && advice.near[0].text.includes("ponad 40"),
        `Which core?: the ETD just too small below the list, with its rise (${JSON.stringify(advice.near[0])})`);
  const listed = advice.cores[0];
  await page.click("#core_advice li button");
  await page.waitForFunction(() => document.querySelector("#core_advice li[aria-current]"));
  checkEqual(["1,7301", "standard", "ETD 44/22/15", "least_loss"],
             await page.evaluate(() => ["core_area", "core_shape", "standard_core", "turns_rule"]
               .map((id) => document.getElementById(id).value)), "use this core: chosen, its Ae typed, least loss");
  checkEqual([listed.turns, listed.strands, "least_loss"],
             await page.evaluate(() => [document.querySelector("#plan_windings li[data-winding=primary]").dataset.turns,
                                        document.querySelector("#plan_windings li[data-winding=primary]").dataset.strands,
                                        document.getElementById("plan_rule").dataset.rule]),
             "the plan winds the listed turns and strands, by the least loss");
  checkEqual([listed.turns, listed.rise, "cool", "core_area"],
             await page.evaluate(() => [document.getElementById("primary_turns_wound").dataset.value,
                                        document.getElementById("temperature_rise").dataset.value,
                                        document.getElementById("temperature_rise").dataset.verdict,
                                        document.activeElement.id]),
             "the chosen core shows the list's turns and rise; the cursor at the core field");
  const chosenBuild = await page.$eval("#winding_build", (e) => [e.dataset.verdict, e.dataset.heightMm, e.dataset.bobbinHeightMm]);
  checkEqual("fits", chosenBuild[0], "the chosen core's build fits");
  check(Math.abs(100 * Number(chosenBuild[1]) / Number(chosenBuild[2]) - Number(listed.build)) < 0.01,
        `the build's share as listed (${chosenBuild} against ${listed.build} %)`);
  advice = await adviceState();
  check(advice.cores[0].current === "true" && advice.cores[0].text.includes("Wybrany"), "the chosen core marked");
  const adviceLink = await linkNow();
  check(adviceLink.includes("core_area=1%2C7301") && adviceLink.includes("standard_core=ETD+44%2F22%2F15") &&
        adviceLink.includes("turns_rule=least_loss") && !adviceLink.includes("core_advice"),
        `the link carries the chosen core and the rule, not the list (${adviceLink})`);
  // Under the calculator's rule the plan says what the least loss would
  // wind, and its button takes it.
  await page.select("#turns_rule", "calculator");
  await page.waitForFunction(() => document.querySelector("#plan_rule .use-least-loss"));
  const offered = await page.$eval("#plan_rule", (e) => ({ ...e.dataset, text: e.textContent }));
  check(offered.rule === "calculator" && offered.leastTurns === "41" && offered.text.includes("zamiast") &&
        offered.text.includes(`41${nbsp}zw. przy 0,113${nbsp}T`),
        `the calculator's rule: the least loss offered (${JSON.stringify(offered)})`);
  await page.$eval("#plan_rule .use-least-loss", (button) => button.scrollIntoView());
  await page.click("#plan_rule .use-least-loss");
  await page.waitForFunction(() => document.getElementById("plan_rule").dataset.rule === "least_loss");
  await openLink(adviceLink);
  checkEqual(["41", false], await page.evaluate(() => [document.getElementById("primary_turns_wound").dataset.value,
                                                      document.getElementById("core_advice_help").open]),
             "the link reopens the chosen core, the list closed");
  // In English at 70 kHz, 300 W ±40 V: ETD 44/22/15, 32 turns of least
  // loss, of copper foil (the adviser's own test).
  await openLink("#power=300&secondary_voltage=40&secondary_arrangement=symmetric&switching_frequency=70&lang=en");
  await page.click("#core_advice_help summary");
  await page.waitForSelector("#core_advice li");
  await chooseAdviceFamily("ETD");
  advice = await adviceState();
  checkEqual(["ETD 44/22/15", "32"], [advice.cores[0].core, advice.cores[0].turns], "Which core? at 70 kHz, ETD");
  check(advice.cores[0].text.includes("primary 32 turns, copper foil 0.050"),
        `Which core? in English: the foil said (${advice.cores[0].text})`);
  check(advice.near.length === 3 && advice.near[0].core === "ETD 39/20/13" && advice.near[0].text.includes("over 40"),
        `Which core? in English: the ETDs just too small (${JSON.stringify(advice.near)})`);
  check(advice.status === `The smallest ETD cores on which this transformer works at 70${nbsp}kHz, smallest first:` &&
        advice.cores[0].text.includes("Use this core"), `Which core? in English (${advice.status})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, Which core? in English");
  await page.setViewport({ width: 360, height: 640 });
  checkEqual(360, await page.evaluate(() => document.documentElement.scrollWidth),
             "a phone with Which core? open: no sideways scrolling");
  await page.setViewport({ width: 800, height: 900 });
  await typeInto("power", "100000");
  await page.waitForFunction(() => document.getElementById("core_advice_status").textContent.includes("ETD 59/31/22"));
  advice = await adviceState();
  check(advice.cores.length === 0 && advice.status.startsWith(`No ETD core will do at 70${nbsp}kHz. The largest, ETD 59/31/22`),
        `100 kW: no core, the largest's limits (${advice.status})`);
  await typeInto("power", "");
  // Worked out once typing pauses.
  await page.waitForFunction(() => !document.getElementById("core_advice_status").textContent.includes("ETD 59/31/22"));
  advice = await adviceState();
  check(advice.cores.length === 0 && advice.status.startsWith("Enter the converter's power"),
        `no power: what to type (${advice.status})`);
  // A near miss whose turn is wider than a layer says so, not a share of
  // the bobbin that would fit.
  await openLink("#power=300&secondary_voltage=12&switching_frequency=250&core_advice_family=EFD");  // opens it
  await page.waitForSelector("#core_advice_near li");
  const band = (await adviceState()).near.find((core) => core.core === "EFD 25/13/9");
  check(band && band.reason === "build" && band.text.includes(`zwój z${nbsp}drutów ułożonych obok siebie jest szerszy niż warstwa`) &&
        !band.text.includes("głębokości okna"), `a near miss by its band: the reason said (${band && band.text})`);

  });

  await story("converter", async () => {
  // Your converter: a link chooses it; the console's four results stay the
  // calculator's, the turns to wind are the converter's, and #rails says
  // what each output will be.
  async function converterState() {
    return page.evaluate(() => {
      const at = (id) => document.getElementById(id);
      return {
        converter: at("converter").value, summary: at("converter_summary").textContent,
        consoleNote: at("console_note").hidden ? null : at("console_note").textContent,
        primaryTurns: at("primary_turns").getAttribute("data-value"),
        primaryWound: at("primary_turns_wound").getAttribute("data-value"),
        primaryHalves: at("primary_turns_wound").getAttribute("data-halves"),
        primaryText: at("primary_turns_wound").textContent,
        secondaryWound: at("secondary_turns_wound").getAttribute("data-value"),
        wire: at("primary_converter_wire").hidden ? null : at("primary_converter_wire").getAttribute("data-value"),
        notes: [...at("converter_notes").querySelectorAll("li")].map((li) => li.textContent),
        rails: [...at("rails").querySelectorAll("li")].map((li) => ({
          noLoad: Number(li.dataset.noLoad), fullLoad: Number(li.dataset.fullLoad),
          lowLine: Number(li.dataset.lowLine), highLine: Number(li.dataset.highLine), text: li.textContent })),
        railsShown: !at("rails_results").hidden,
        fields: ["switch_drop", "largest_duty", "bus_capacitance", "dead_time"]
          .filter((id) => !at(`${id}_field`).hidden),
      };
    });
  }
  // 300 W for ±40 V from a 12 V battery on ETD 39: 2 × 3 turns with a
  // centre tap (9.27 V for the flux density; behind the capacitors the
  // rails follow the pulses' height, 10.3 V: 3 × 40 / 10.3 = 11.65 -> 12 a
  // half, rounded up), each half 2.2306 mm; the console's 42.4 stays.
  await openLink("#converter=push_pull_12&power=300&core_area=1%2C25&secondary_voltage=40" +
                 "&secondary_arrangement=symmetric&core_shape=standard&standard_core=ETD39");
  let converter = await converterState();
  checkEqual("push_pull_12", converter.converter, "a link chooses the push-pull");
  checkEqual("42.4", converter.primaryTurns, "the push-pull: the console's count stays");
  checkEqual("3 2 12", [converter.primaryWound, converter.primaryHalves, converter.secondaryWound].join(" "),
             "the push-pull: 2 × 3 and 12 turns");
  check(converter.primaryText.startsWith(`w${nbsp}pełnych zwojach: 2${nbsp}×${nbsp}3`), `the push-pull's primary text (${converter.primaryText})`);
  check(converter.consoleNote && converter.summary.includes(`9,27${nbsp}V`), `the push-pull: U1 and the note (${converter.summary})`);
  checkEqual("2.2306", converter.wire, "the push-pull: each half's wire");
  check(converter.notes.length === 2 && converter.notes[1].includes("taśmą miedzianą"),
        `the push-pull: flux walking and foil (${converter.notes.join(" | ")})`);
  checkEqual("switch_drop largest_duty", converter.fields.join(" "), "the push-pull's own fields");
  const regulated = converter.rails[0];
  check(converter.railsShown && regulated.noLoad === regulated.fullLoad && regulated.highLine === regulated.lowLine &&
        regulated.fullLoad > 36 && regulated.fullLoad < 40.6, `the push-pull holds its rails (${regulated.text})`);
  checkEqual(0, (await axeViolations()).length, "axe: the push-pull");
  // A duty typed goes into the link and changes the turns' voltage.
  await page.click("#rails_help summary");
  await typeInto("largest_duty", "80");
  check((await linkNow()).includes("largest_duty=80"),
        "the duty in the link");
  converter = await converterState();
  check(converter.summary.includes(`8,24${nbsp}V`), `10,3 V × 0,8 = 8,24 V (${converter.summary})`);
  await typeInto("largest_duty", "99");
  checkEqual("out_of_range", await page.$eval("#largest_duty_field", (e) => e.classList.contains("invalid") ? "out_of_range" : "none"),
             "a duty of 99 % is refused");

  // A full bridge: 320 V, twice the turns (12 × 320 / 35 = 109.7 -> 110),
  // in English; its blocking capacitor said.
  await openLink("#converter=full_bridge&power=200&core_area=0%2C971&secondary_voltage=35" +
                 "&core_shape=standard&standard_core=ETD34&lang=en");
  converter = await converterState();
  checkEqual("110 12", `${converter.primaryWound} ${converter.secondaryWound}`, "the full bridge: 110 and 12 turns");
  check(converter.notes.length === 1 && converter.notes[0].includes("film capacitor"), "the full bridge's capacitor");
  check(converter.summary.includes(`320${nbsp}V across the primary`), `the full bridge's summary (${converter.summary})`);

  // The half-bridge on the mains: rails follow it, +10 % at 253 V.
  await openLink("#power=200&core_area=0%2C971&secondary_voltage=35&secondary_arrangement=symmetric");
  converter = await converterState();
  const rail = converter.rails[0];
  check(converter.consoleNote === null && Math.abs(rail.highLine / rail.noLoad / 1.1 - 1) < 0.01 &&
        Math.abs(rail.noLoad - 34.8839) < 1e-3, `the half-bridge's rails (${rail.text})`);
  checkEqual("bus_capacitance", converter.fields.join(" "), "the half-bridge's own fields");
  await page.select("#output_filter", "choke");
  converter = await converterState();
  checkEqual("bus_capacitance dead_time", converter.fields.join(" "), "behind a choke: the dead time");
  check(Math.abs(converter.rails[0].noLoad - 34.8839) < 1e-3 && Math.abs(converter.rails[0].fullLoad - 28.3786) < 1e-3,
        `behind a choke, 0.9 of it at full load, the peak with none (${converter.rails[0].text})`);
  await page.click("#rails_help summary");
  await typeInto("bus_capacitance", "2");
  check(await page.$eval("#bus_capacitance_field", (e) => e.classList.contains("invalid")) &&
        await page.$eval("#rails_results", (e) => e.hidden), "2 µF for 200 W: too small, no rails");
  });

  await story("outputs", async () => {
  // Every output as it will be built. A car amplifier's supply: 12 V,
  // TL494 push-pull at 40 kHz, ±35 V 400 W and ±15 V 0.3 A for the preamp,
  // on ETD 54.
  const rails = () => page.evaluate(() => ({
    items: [...document.querySelectorAll("#rails li")].map((li) => ({ ...li.dataset, text: li.textContent })),
    rows: [...document.querySelectorAll("#rails_table_rows tr")].map((tr) => tr.textContent),
    feedback: document.getElementById("rails_feedback").hidden ? null : { ...document.getElementById("rails_feedback").dataset },
    battery: document.getElementById("rails_battery").hidden ? null : { ...document.getElementById("rails_battery").dataset },
    switches: document.getElementById("rails_switches").hidden ? null : { ...document.getElementById("rails_switches").dataset },
    source: document.getElementById("rails_source").textContent,
    leakage: document.getElementById("snubber_results").hidden ? null
      : document.getElementById("leakage_inductance").dataset.value,
    snubbers: [...document.querySelectorAll("#snubber li")].map((li) => ({ ...li.dataset })),
    flux: { ...document.getElementById("flux_density").dataset, text: document.getElementById("flux_density").textContent },
    plan: [...document.querySelectorAll("#plan_windings li")].map((li) => li.textContent),
    fluxCheck: (() => {
      const li = document.querySelector("#plan_checks li[data-check=flux]");
      return li ? { verdict: li.dataset.verdict, text: li.textContent } : null;
    })(),
  }));
  const car = "#converter=push_pull_12&power=400&secondary_voltage=35&secondary_arrangement=symmetric" +
    "&switching_frequency=40&secondary_voltage_2=15&secondary_current_2=0%2C3&secondary_arrangement_2=symmetric" +
    "&core_shape=standard&standard_core=ETD54&core_area=2%2C79988";
  await openLink(car);
  checkEqual(["none", "soft_start"], await page.evaluate(() => [document.getElementById("insulation").value,
                                                                document.getElementById("driver").value]),
             "a battery converter: no mains insulation, a soft-starting controller");
  let state = await rails();
  const [first, auxiliary] = state.items;
  // The plan, the rails and the divider's note say one voltage; open loop
  // at 90 % with no load at 14.4 V is what the capacitors must stand.
  check(first.set && state.feedback && state.feedback.set === first.set &&
        state.plan[1].includes(`sprzężenie zwrotne utrzyma ${Number(first.set).toFixed(1).replace(".", ",")}${nbsp}V`) &&
        Number(first.set) > 33 && Number(first.set) < 36 && Number(first.most) > 1.3 * Number(first.set),
        `the car supply: one voltage held, the capacitors for its open loop (${first.text} | ${state.plan[1]})`);
  check(Number(auxiliary.least) > 13 && Number(auxiliary.most) > Number(auxiliary.least) &&
        auxiliary.text.includes(`razem z${nbsp}wyjściem 1`),
        `the car supply: ±15 V follows by its turns (${auxiliary.text})`);
  checkEqual(4, state.rows.length, "the car supply's table: each output held and without its feedback");
  check(state.battery && state.battery.fuse === "60" && Number(state.battery.current) > 42,
        `the battery's current and fuse (${JSON.stringify(state.battery)})`);
  check(state.switches && state.switches.rating === "55" && Number(state.switches.clamp) > 42,
        `the switches' rating above the clamp (${JSON.stringify(state.switches)})`);
  check(!/sieci|253/.test(state.flux.text) && !/sieci/.test(state.source),
        `no mains words for a battery (${state.flux.text} | ${state.source})`);
  check(Number(state.leakage) > 0 && state.snubbers.length === 3 &&
        state.snubbers.slice(0, 2).every((s) => Number(s.r) > 0 && Number(s.c) > 0 && Number(s.p) > 0) &&
        state.snubbers[2].part === "clamp",
        `the leakage, each output's RC snubber and the drain clamp (${JSON.stringify(state.snubbers)})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, the car supply's rails");
  await page.setViewport({ width: 360, height: 800 });
  checkEqual(360, await page.evaluate(() => document.documentElement.scrollWidth), "the rails at 360 px: no sideways scrolling");
  // Scrolled to, and the parts laid out once they are on the screen.
  await page.$eval("#rails_results", (e) => e.scrollIntoView());
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 200))));
  await page.$eval("#rails_results", (e) => e.scrollIntoView());
  await (await page.$("#rails_results")).screenshot({ path: screenshotPath.replace(/\.png$/, "-rails-360.png") });
  await page.setViewport({ width: 800, height: 900 });
  await openLink(`${car}&lang=en`);
  state = await rails();
  check(state.items[0].text.includes("the feedback holds") && state.battery.fuse === "60",
        `the car supply in English (${state.items[0].text})`);

  // A half-bridge with ±15 V 1 A through a 7815: the aid asks for 17.5 V at
  // full load and 195.5 V; used twice, it holds within a turn of that.
  await openLink("#power=300&secondary_voltage=40&secondary_arrangement=symmetric&secondary_voltage_2=15" +
                 "&secondary_current_2=1&secondary_arrangement_2=symmetric&dc_output_voltage_2=15&regulator_2=linear" +
                 "&core_shape=standard&standard_core=ETD39&core_area=1%2C24979");
  const aid = () => page.$eval("#further_aid_2", (e) => (e.hidden ? null : { ...e.dataset, text: e.textContent }));
  let regulator = await aid();
  check(regulator && regulator.target === "17.5" && regulator.fromDesign === "true" &&
        regulator.text.includes("stabilizator"), `the 7815's aid (${JSON.stringify(regulator)})`);
  for (let round = 0; round < 2; round += 1) {
    await page.click("#use_further_voltage_2");
    await page.waitForFunction((value) => document.getElementById("secondary_voltage_2").value.replace(",", ".") === value,
                               {}, regulator.value);
    regulator = await aid();
  }
  state = await rails();
  check(Math.abs(Number(state.items[1].least) - 17.5) < 4 && Number(state.items[1].most) < 35,
        `through the 7815: its input at full load and 195.5 V, and at most within its 35 V (${state.items[1].text})`);
  const link = await linkNow();
  check(link.includes("dc_output_voltage_2=15") && link.includes("regulator_2=linear"),
        `the link carries the further output's aid (${link})`);
  checkEqual("", (await axeViolations()).join("; "), "axe, a further output's aid");

  // An IR2153 half-bridge at 0.16 T: 43 turns on ETD 39, 0.159 T at 253 V;
  // its first pulse, 2 × 0.159 + 0.1 T, passes 0.38 T.
  await openLink("#power=200&core_area=1%2C24979&secondary_voltage=35&core_shape=standard&standard_core=ETD39");
  state = await rails();
  check(await page.$eval("#driver", (e) => e.value) === "no_soft_start" && state.flux.verdict === "high" &&
        Number(state.flux.start) > 0.38 && state.flux.text.includes("łagodnego startu") &&
        state.fluxCheck.verdict === "high" && state.fluxCheck.text.includes("na starcie"),
        `an IR2153 at 0.16 T: the first pulse saturates (${state.flux.text} | ${state.fluxCheck.text})`);
  await page.select("#driver", "soft_start");
  state = await rails();
  check(state.flux.verdict === "ok" && !state.flux.start && (await linkNow()).includes("driver=soft_start"),
        `with a soft start: ok, and the link says so (${state.flux.text})`);
  });

  await story("print", async () => {
  // On paper the push-pull is named and its sheet stays one page.
  await openLink("#converter=push_pull_12&power=300&core_area=1%2C25&secondary_voltage=40" +
                 "&secondary_arrangement=symmetric&core_shape=standard&standard_core=ETD39");
  const pushPullPdf = screenshotPath.replace(/\.png$/, "-push-pull.pdf");
  writeFileSync(pushPullPdf, await page.pdf({ format: "A4" }));
  try {
    const sheet = execFileSync("pdftotext", ["-layout", pushPullPdf, "-"], { encoding: "utf8" });
    checkEqual(1, sheet.split("\f").filter((text) => text.trim() !== "").length, "the push-pull on paper: pages");
    check(sheet.replace(/\s+/g, " ").includes("przetwornica przeciwsobna"), "the push-pull on paper: named");
    // The calculator's counts with their whole turns, and the rails.
    const flat = sheet.replace(/\s+/g, " ");
    check(flat.includes("pierwotnego 42,4 zw.") && flat.includes("wtórnego 10,6 zw.") &&
          flat.includes("w pełnych zwojach: 2 × 3 zw.") && flat.includes("w pełnych zwojach: 12 zw."),
          "the push-pull on paper: the counts with their whole turns");
    check(/1 \(±U\) +([34]\d,\d) \/ \1 V +\1 \/ \1 V +\1 \/ \1 V/.test(sheet) &&
          /1 \(±U\) bez sprzężenia +[34]\d,\d \/ [34]\d,\d V +[45]\d,\d \/ [34]\d,\d V +[56]\d,\d \/ [45]\d,\d V/.test(sheet),
          "the push-pull on paper: the rails held and without the feedback");
  } catch (error) {
    console.warn(`pdftotext (Debian: poppler-utils) did not run: the printout is not read (${error.message})`);
  }

  // The worst sheets: five windings with every aid that prints (the DC
  // output, four regulated outputs, the air's temperature) at a frequency,
  // for each converter and language: one page, every winding's whole turns,
  // the rails table, the calculator's counts with their whole turns.
  const fiveWindings = [2, 3, 4, 5].map((n, i) => `&secondary_voltage_${n}=${[15, 12, 5, 24][i]}` +
    `&secondary_current_${n}=${[1, 0.5, 2, 0.3][i]}&secondary_arrangement_${n}=${n === 2 ? "symmetric" : "single"}` +
    `&dc_output_voltage_${n}=${[12, 9, 2, 21][i]}&regulator_${n}=linear`).join("");
  for (const [converter, design] of [
    ["half_bridge", "power=300&secondary_voltage=40&switching_frequency=70&standard_core=ETD39&dc_output_voltage=38"],
    ["full_bridge", "power=800&secondary_voltage=60&switching_frequency=60&standard_core=ETD49&dc_output_voltage=58"],
    ["push_pull_12", "power=400&secondary_voltage=35&switching_frequency=40&standard_core=ETD54&dc_output_voltage=35"],
    ["push_pull_24", "power=400&secondary_voltage=35&switching_frequency=40&standard_core=ETD54&dc_output_voltage=35"]]) {
    for (const language of ["pl", "en"]) {
      const what = `the worst sheet, ${converter}, ${language}`;
      await openLink(`#converter=${converter}&${design}&secondary_arrangement=symmetric&core_shape=standard` +
                     `&rectifier=schottky&ambient_temperature=40${fiveWindings}${language === "en" ? "&lang=en" : ""}`);
      await page.waitForFunction((lang) => document.documentElement.lang === lang, {}, language);
      await settled();
      const sheetPdf = screenshotPath.replace(/\.png$/, "-worst.pdf");
      writeFileSync(sheetPdf, await page.pdf({ format: "A4" }));
      try {
        const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync("pdfinfo", [sheetPdf], { encoding: "utf8" }))[1]);
        const sheet = execFileSync("pdftotext", ["-layout", sheetPdf, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
        const wind = language === "pl" ? /Uzwojenie (pierwotne|wtórne|\d): nawiń/g : /(Primary|Secondary|Winding \d): wind/g;
        const whole = language === "pl" ? /w pełnych zwojach: \d/g : /whole turns: \d/g;
        checkEqual(JSON.stringify([1, 6, 2, true]),
                   JSON.stringify([pages, (sheet.match(wind) || []).length, (sheet.match(whole) || []).length,
                                   sheet.includes(language === "pl" ? "Napięcia wyjściowe" : "The rails")]),
                   `${what}: one page, six windings' turns in the plan, the counts' whole turns, the rails`);
      } catch (error) {
        console.warn(`pdfinfo or pdftotext (Debian: poppler-utils) did not run: the printout is not read (${error.message})`);
      }
    }
  }

  // On paper: one A4 page, in both languages, with and without a frequency.
  for (const [extra, holds] of [["&switching_frequency=70&lang=en", "What to wind: a half-bridge on the 230 V mains, 70 kHz"],
                                ["", "Uzwojenie 3: nawiń 4 zw., drut 0,375 mm"],
                                // The worst: every aid that prints, at a frequency, in Polish.
                                ["&switching_frequency=70&dc_output_voltage=38&rectifier=schottky",
                                 "Co nawinąć: półmostek z sieci 230 V, 70 kHz"]]) {
    await openLink("#power=300&core_area=1%2C25&secondary_voltage=40&secondary_arrangement=symmetric" +
                   "&secondary_voltage_2=15&secondary_current_2=1&secondary_arrangement_2=symmetric" +
                   "&secondary_voltage_3=15&secondary_current_3=0.5&core_shape=standard&standard_core=ETD39" + extra);
    const windingsPdf = screenshotPath.replace(/\.png$/, "-windings.pdf");
    writeFileSync(windingsPdf, await page.pdf({ format: "A4" }));
    try {
      const sheet = execFileSync("pdftotext", ["-layout", windingsPdf, "-"], { encoding: "utf8" });
      checkEqual(1, sheet.split("\f").filter((text) => text.trim() !== "").length, `three windings on paper${extra}: pages`);
      check(sheet.replace(/\s+/g, " ").includes(holds), `three windings on paper${extra}: "${holds}"`);
    } catch (error) {
      console.warn(`pdftotext (Debian: poppler-utils) did not run: the printout is not read (${error.message})`);
    }
    // From a file on disk no phone could open the address: no QR code,
    // the line that says how to share the design (the code over http is
    // the site's test).
    checkEqual(JSON.stringify([true, false, true]), JSON.stringify(await page.evaluate(() => [
      document.getElementById("link_code").hasAttribute("hidden"), document.getElementById("link_from_file").hidden,
      document.getElementById("page_link").textContent === location.hash])),
               `three windings on paper${extra}: no QR code from a file, the line and the design's part of the link`);
  }
  // A megabyte answer in a link: the field gets what the page keeps of it
  // (4097 characters: too long, and said so), and the address is written
  // again as short.
  await openLink(`#power=1${"0".repeat(1000000)}&core_area=10&secondary_voltage=12`);
  checkEqual(JSON.stringify([4097, true, true]), JSON.stringify(await page.evaluate(() => [
    document.getElementById("power").value.length,
    document.getElementById("power_error").textContent.includes("4096"),
    location.href.length < 4300 && location.hash.endsWith("&core_area=10&secondary_voltage=12")])),
             "a megabyte answer: the field and the address keep 4097 characters of it");
  // A link longer than a QR code holds: no code, the link printed whole.
  await openLink(`#power=1${"0".repeat(3000)}`);
  await page.evaluate(() => dispatchEvent(new Event("beforeprint")));
  check(await page.evaluate(() => document.getElementById("link_code").hasAttribute("hidden") &&
                            document.getElementById("page_link").textContent.endsWith("0000")),
        "a link too long for a QR code: printed whole");
  await page.setViewport({ width: 800, height: 900 });

  // The printout: one A4 page with the answers, the results and the wires.
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#power=100&core_area=10&secondary_voltage=12&core_shape=ring&outer_diameter=40` +
                  "&inner_diameter=24&ring_height=16&rectifier=schottky&dc_output_voltage=10%2C8",
                  { waitUntil: "load" });
  await page.waitForSelector("html[data-calculator=ready]");
  await page.focus("#ring_height");  // no focus ring on paper
  // The DC output's aid as the screen has it (aimed at full load).
  const aidOnScreen = await page.$eval("#secondary_voltage_from_output", (e) => e.textContent.replace(/\s+/g, " "));
  const pdfPath = screenshotPath.replace(/\.png$/, ".pdf");
  writeFileSync(pdfPath, await page.pdf({ format: "A4" }));
  let printed = null;
  try {
    printed = execFileSync("pdftotext", ["-layout", pdfPath, "-"], { encoding: "utf8" });
  } catch (error) {
    console.warn(`pdftotext (Debian: poppler-utils) did not run: the printout is not read (${error.message})`);
  }
  if (printed !== null) {
    checkEqual(1, printed.split("\f").filter((sheet) => sheet.trim() !== "").length, "the printout's pages");
    for (const text of ["Kalkulator uzwojeń transformatora", "100", "W", "10", "cm²", "12", "V",
                        "0,378475 mm", "1,382 mm", "5,3 zw.", "0,3975 zw.",
                        "drut nawojowy 0,400 mm (AWG 26)", "drut nawojowy 1,400 mm (AWG 15)",
                        "Uzwojenie pierwotne: nawiń 13 zw.", "Uzwojenie wtórne: nawiń 1 zw.",
                        "napięcie 12,3077 V (odchyłka +2,6 %)", "pierścieniowy", "Średnica zewnętrzna D", "40",
                        "Pole okna: 452,389 mm²", "Miedź obu uzwojeń zajmie 0,7 % pola okna",
                        "Jak nawinąć: krok po kroku (dla 50 kHz)", "Owiń uzwojenie dookoła trzema warstwami taśmy", "Wersja 1",
                        "Napięcie stałe na wyjściu (V)", "10,8", "Schottky’ego (0,6 V)",
                        aidOnScreen.split(" (")[0], "Sprawdzenie",
                        "nawiń 13 zw. (dla wpisanego przekroju",
                        "przy wewnętrznej krawędzi 0,614 T", "rdzeń się nasyci, a skok prądu zniszczy tranzystory"]) {
      check(printed.replace(/\s+/g, " ").includes(text), `the printout holds "${text}"`);
    }
    // From a file on disk the link's design part is printed (broken
    // anywhere: read with the line breaks taken out), and how to share it.
    check(printed.replace(/\s+/g, "").includes("Link:#power=100&core_area=10") &&
          printed.replace(/\s+/g, " ").includes("Z pliku na dysku: bez kodu QR"),
          "the printout holds the design's link and how to share it");
    for (const text of ["English", "Kopiuj link", "Drukuj", "Jak zmierzyć", "z przodu", "z góry",
                        "Użyj tego przekroju", "Użyj tego napięcia", "Moc wyjściowa", "Częstotliwość przełączania",
                        "jedno uzwojenie i mostek", "Użyj przekroju rdzenia"]) {
      check(!printed.includes(text), `the printout leaves out "${text}"`);
    }
  }
  // A standard core on paper, for ±U rails at 100 kHz: its name and its
  // figures, each half's wire and turns, and the figures at 100 kHz in
  // place of the heating at 50 kHz, on one page.
  await page.goto("about:blank");
  await page.goto(`${pageUrl}#power=200&core_area=0%2C972585&secondary_voltage=35&secondary_arrangement=symmetric` +
                  "&core_shape=standard&standard_core=ETD+34%2F17%2F11&switching_frequency=100&lang=en",
                  { waitUntil: "load" });
  await page.waitForSelector("html[data-calculator=ready]");
  const standardPdf = screenshotPath.replace(/\.png$/, "-standard.pdf");
  writeFileSync(standardPdf, await page.pdf({ format: "A4" }));
  try {
    const sheet = execFileSync("pdftotext", ["-layout", standardPdf, "-"], { encoding: "utf8" });
    checkEqual(1, sheet.split("\f").filter((text) => text.trim() !== "").length, "a standard core's printout: pages");
    for (const text of ["Standard core", "ETD 34/17/11", "Core cross-section: 0.972585 cm²",
                        "Bobbin winding area: 121.2 mm²", "Effective magnetic path length (le): 80.1 mm",
                        "Effective core volume (Ve): 7788 mm³", "Mean length of a turn: 60.9 mm",
                        "of the bobbin's winding area (121.2 mm²)",
                        "What to wind: a half-bridge on the 230 V mains, 100 kHz", "Primary: wind 41 turns", "Secondary: wind 2 × 9 turns with a centre tap",
                        "each half: 5 × 0.400 mm in parallel", "the transformer runs too hot",
                        "centre tap and a bridge: ±U"]) {
      check(sheet.replace(/\s+/g, " ").includes(text), `a standard core's printout holds "${text}"`);
    }
    check(!sheet.includes("Will it run cool?"), "a sheet for 100 kHz leaves out the heating at 50 kHz");
    check(!sheet.replace(/\s+/g, " ").includes("2 × 12 turns"), "a sheet for 100 kHz leaves out the whole turns at 50 kHz");
  } catch (error) {
    console.warn(`pdftotext (Debian: poppler-utils) did not run: the printout is not read (${error.message})`);
  }
  // No focus ring on paper: the printout, as pixels, has none of its yellow.
  try {
    const ppm = execFileSync("pdftoppm", ["-r", "40", "-singlefile", pdfPath]);
    const header = ppm.toString("latin1", 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
    let yellow = 0;
    for (let i = header[0].length; i + 2 < ppm.length; i += 3) {
      yellow += ppm[i] > 200 && ppm[i + 1] > 180 && ppm[i + 2] < 90 ? 1 : 0;
    }
    checkEqual(0, yellow, "yellow pixels of a focus ring in the printout (a field was focused)");
  } catch (error) {
    console.warn(`pdftoppm (Debian: poppler-utils) did not run: the printout's pixels are not checked (${error.message})`);
  }

  });

  if (onlyStory && !stories.includes(onlyStory)) {
    check(false, `no story "${onlyStory}" (${stories.join(", ")})`);
  }
  checkEqual("", requests.join(" "), "requests besides the page itself");

  // The site's index.html opened from disk cannot fetch its module: it says
  // to open the one-file page instead, not that WebAssembly is missing.
  const siteIndex = join(dirname(resolve(pagePath)), "site", "index.html");
  if (existsSync(siteIndex)) {
    const fromDisk = await browser.newPage();
    await fromDisk.goto(pathToFileURL(siteIndex).href, { waitUntil: "load" });
    await fromDisk.waitForFunction(() => document.getElementById("results_status").textContent.includes(".html"));
    check((await fromDisk.$eval("#results_status", (e) => e.textContent)).includes("winding_calculator.html"),
          "the site's index.html from disk: open winding_calculator.html or serve the folder");
    await fromDisk.close();
  } else {
    console.warn(`${siteIndex} is not there: the site's page from disk is not checked`);
  }
  checkEqual("", pageErrors.join(" "), "script errors");
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}

finish(`page checks passed; screenshot: ${screenshotPath}`);
