// The site folder on a real static host (nginx, under a sub-path), in
// headless Chromium: the browser finds the manifest and reports nothing
// that stops installing; the service worker controls the page after a
// reload; with the host stopped and the browser offline, a reload still
// gives the worked example; after the folder is replaced by a build with a
// changed page, the next visit online shows the new version; nothing is
// requested outside the folder, by the page or by its worker; a second copy
// of the site, another build in another folder of the same host, leaves the
// first one's cache alone, so the first still works offline. The first
// load: what the browser fetches until the empty form is shown, and until
// the calculator answers (the other language and the QR code library not
// among them, nor the standard cores); offline, the other language, a
// printed sheet's QR code, which holds the page's link, and a core named.
//
// Usage: node site_test.mjs SITE_DIR MAKE_PAGE_ARGS_JSON [chromium]
//   MAKE_PAGE_ARGS_JSON: {"cmake": ..., "script": ..., "web": ..., "module": ...},
//   to build the changed page with cmake/make-page.cmake.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import jsQR from "jsqr";
import { checks, launchChromium, recordTransfers } from "./harness.mjs";
import { startStaticHost } from "./static_host.mjs";

const [siteDir, makePageJson, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
if (!siteDir || !makePageJson) {
  console.error("usage: node site_test.mjs SITE_DIR MAKE_PAGE_ARGS_JSON [chromium]");
  process.exit(2);
}
const makePage = JSON.parse(makePageJson);

const { check, checkEqual, finish } = checks();

const path = "/tools/uzwojenia/";
const scratch = mkdtempSync(join(tmpdir(), "winding-site-"));
const served = join(scratch, "served");
cpSync(siteDir, served, { recursive: true });
const otherPath = "/tools/uzwojenia-test/";
const otherServed = join(scratch, "served-test");
cpSync(siteDir, otherServed, { recursive: true });
const host = await startStaticHost({ folder: served, path, more: [{ folder: otherServed, path: otherPath }] });
const profile = join(scratch, "profile");
const browser = await launchChromium(chromium, profile);

const worked = ["0.378475", "1.382", "5.3", "0.3975"];
const results = ["primary_wire_diameter", "secondary_wire_diameter", "primary_turns", "secondary_turns"];

try {
  const page = await browser.newPage();
  const requested = [];
  page.on("request", (request) => requested.push(request.url()));
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(String(error)));
  const ready = () => page.waitForSelector("html[data-calculator=ready]", { timeout: 15000 });
  async function workedExample(what) {
    try {
      await ready();
    } catch (error) {
      check(false, `${what}: the calculator starts (${error.message})`);
      return;
    }
    for (const [id, text] of [["power", "100"], ["core_area", "10"], ["secondary_voltage", "12"]]) {
      await page.click(`#${id}`, { clickCount: 3 });
      await page.keyboard.press("Backspace");
      await page.type(`#${id}`, text);
    }
    // The results off the screen follow just after the frame.
    await page.waitForFunction(() => document.getElementById("page_link").dataset.pending === undefined);
    const values = await page.evaluate((ids) => ids.map((id) => document.getElementById(id)
      .getAttribute("data-value")), results);
    checkEqual(worked, values, `${what}: the worked example's data-values`);
  }

  // First visit: the bytes each file took on the wire (gzip from nginx),
  // those the form cannot be shown without and all until the calculator
  // answers.
  const { cdp, loaded } = await recordTransfers(page, host.url);
  await page.goto(host.url, { waitUntil: "domcontentloaded" });
  await ready();
  const answering = loaded.slice();
  const formShown = answering.filter(({ blocking }) => blocking);
  const sum = (list) => list.reduce((total, { bytes }) => total + bytes, 0);
  console.log(`first load: the form shown with ${formShown.map(({ file, bytes }) => `${file} ${bytes}`).join(", ")}` +
              ` (${sum(formShown)} bytes); answering with ${answering.map(({ file, bytes }) => `${file} ${bytes}`)
                .join(", ")} (${sum(answering)} bytes)`);
  check(sum(formShown) < 64 * 1024, `the empty form shown within 64 KB (${sum(formShown)} bytes)`);
  checkEqual([], answering.filter(({ file }) => ["texts.en.json", "qrcode.js", "standard_cores.txt"].includes(file))
    .map(({ file }) => file), "neither the other language, the QR code library nor the standard cores in the first load");
  // The manifest is found and nothing stops installing.
  const manifest = await cdp.send("Page.getAppManifest");
  checkEqual(`${host.url}manifest.webmanifest`, manifest.url, "the manifest's address");
  checkEqual([], manifest.errors, "manifest errors");
  const installability = await cdp.send("Page.getInstallabilityErrors");
  checkEqual([], installability.installabilityErrors, "installability errors");

  // The worker takes over; after a reload it answers for the page.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.reload({ waitUntil: "load" });
  await ready();
  check(await page.evaluate(() => navigator.serviceWorker.controller !== null),
        "a service worker controls the page after a reload");
  await workedExample("online");
  // The worst sheet from the web, its QR code beside the calculator's
  // numbers: still one page.
  const worst = "#converter=push_pull_12&power=400&secondary_voltage=35&secondary_arrangement=symmetric" +
    "&switching_frequency=40&core_shape=standard&standard_core=ETD54&dc_output_voltage=35&rectifier=schottky" +
    "&ambient_temperature=40" + [2, 3, 4, 5].map((n, i) => `&secondary_voltage_${n}=${[15, 12, 5, 24][i]}` +
      `&secondary_current_${n}=${[1, 0.5, 2, 0.3][i]}&dc_output_voltage_${n}=${[12, 9, 2, 21][i]}&regulator_${n}=linear`)
      .join("");
  await page.goto("about:blank");
  await page.goto(host.url + worst, { waitUntil: "load" });
  await ready();
  await page.waitForFunction(() => document.getElementById("page_link").dataset.pending === undefined);
  const worstPdf = join(scratch, "worst.pdf");
  writeFileSync(worstPdf, await page.pdf({ format: "A4" }));
  try {
    const pages = /Pages:\s+(\d+)/.exec(execFileSync("pdfinfo", [worstPdf], { encoding: "utf8" }))[1];
    checkEqual(JSON.stringify(["1", true]), JSON.stringify([pages, await page.evaluate(
      () => !document.getElementById("link_code").hasAttribute("hidden"))]),
               "the worst sheet from the web: one page, with its QR code");
  } catch (error) {
    console.warn(`pdfinfo (Debian: poppler-utils) did not run: the sheet is not read (${error.message})`);
  }

  // No host and no network: the page still comes, and still calculates.
  await host.stop();
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await workedExample("offline");
  checkEqual(host.url, await page.evaluate(() => location.origin + location.pathname), "offline: the same page");
  // Offline, from the worker's copies: English, and a sheet's QR code
  // (its modules drawn 8 pixels each, read by jsQR) holding the link.
  await page.click("#language");
  await page.waitForFunction(() => document.documentElement.lang === "en", { timeout: 5000 })
    .catch(() => check(false, "offline: the page switches to English"));
  await page.waitForFunction(() => document.getElementById("page_link").dataset.pending === undefined);
  await page.evaluate(() => dispatchEvent(new Event("beforeprint")));
  const code = await page.evaluate(() => {
    const svg = document.getElementById("link_code");
    const outline = svg.querySelector("path");
    return { size: Number(svg.getAttribute("viewBox").split(" ")[2]), outline: outline ? outline.getAttribute("d") : "",
             link: location.href, fromFile: !document.getElementById("link_from_file").hidden };
  });
  const scale = 8;
  const width = code.size * scale;
  const pixels = new Uint8ClampedArray(width * width * 4).fill(255);
  for (const [, x, y] of code.outline.matchAll(/M(\d+) (\d+)h1v1h-1z/g)) {
    for (let row = 0; row < scale; row += 1) {
      for (let column = 0; column < scale; column += 1) {
        const at = ((Number(y) * scale + row) * width + Number(x) * scale + column) * 4;
        pixels.fill(0, at, at + 3);
      }
    }
  }
  const read = width > 0 ? jsQR(pixels, width, width) : null;
  checkEqual(JSON.stringify([code.link, false]), JSON.stringify([read ? read.data : null, code.fromFile]),
             "offline, printed from the web: the QR code holds the link (English, worked example)");
  check(code.link.includes("lang=en") && code.link.includes("power=100"), `the link is the design's (${code.link})`);
  await page.click("#language");
  await page.waitForFunction(() => document.documentElement.lang === "pl");
  // Offline too, a core named: the standard cores from the worker's copy.
  await page.click("#standard_core_name", { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type("#standard_core_name", "ETD34");
  await page.waitForFunction(() => document.getElementById("standard_core").value === "ETD 34/17/11", { timeout: 5000 })
    .catch(() => check(false, "offline: ETD34 named, the standard cores come from the worker's copy"));
  await page.setOfflineMode(false);
  await host.start();

  // A new build of the page on the host: the next visit shows it. The
  // visit finds the new worker; once it has copied the new build and taken
  // over, the page loads again as the new version. A browser may take
  // longer than the visit (still copying, or letting the old worker finish
  // its requests): then the visit after shows it. A new worker in charge
  // under a page still showing the old version is a fault.
  const before = await page.$eval("footer", (footer) => footer.textContent);
  const build = (version, folder) => execFileSync(
    makePage.cmake, [`-DWEB_DIR=${makePage.web}`, `-DMODULE=${makePage.module}`, `-DVERSION=${version}`,
                     `-DSITE=${folder}`, "-P", makePage.script], { stdio: "inherit" });
  const builtAs = () => /const build = "([0-9a-f]+)"/.exec(readFileSync(join(served, "service_worker.js"), "utf8"))[1];
  const oldBuild = builtAs();
  build("0.0.0-next", served);
  const newBuild = builtAs();
  const newVersionShown = (timeout) => page.waitForFunction(
    () => document.querySelector("footer").textContent.includes("0.0.0-next"), { timeout }).then(() => true, () => false);
  const workers = () => page.evaluate(async (builds) => {
    const registration = await navigator.serviceWorker.getRegistration();
    const names = await caches.keys();
    const described = await Promise.all(names.map(async (name) => `${name}: ${
      (await (await caches.open(name)).keys()).length} files`));
    return {
      newInCharge: names.some((name) => name.endsWith(` ${builds.newBuild}`)) &&
        !names.some((name) => name.endsWith(` ${builds.oldBuild}`)),
      said: [...["installing", "waiting", "active"].map((which) => (registration && registration[which]
        ? `${which} ${registration[which].state}` : `no ${which}`)), ...described].join("; "),
    };
  }, { oldBuild, newBuild });
  await page.goto(host.url, { waitUntil: "load" });
  if (!(await newVersionShown(30000))) {
    const state = await workers();
    if (state.newInCharge) {
      check(false, `the page loads again when the new version takes over (footer still "${before.trim()}"; ${
        state.said})`);
    } else {
      console.warn(`the first visit after the update stayed the old version, the new worker not yet in charge ` +
                   `(${state.said}): visiting again`);
      await page.goto(host.url, { waitUntil: "load" });
      if (!(await newVersionShown(30000))) {
        check(false, `the next visit shows the new version (${(await workers()).said})`);
      }
    }
  }
  await workedExample("the new version");
  const cacheNames = await page.evaluate(() => caches.keys());
  checkEqual(1, cacheNames.length, `one cache left after the update (${cacheNames.join(", ")})`);

  const outside = requested.filter((url) => !url.startsWith(host.url));
  checkEqual([], outside, "the page's requests outside the folder");
  const outsideOnHost = host.requests().filter((requestPath) => !requestPath.startsWith(path));
  checkEqual([], outsideOnHost, "requests to the host outside the folder");
  check(host.requests().some((requestPath) => requestPath === `${path}service_worker.js`),
        "the worker's script was requested");

  // Another build in another folder of the same host, visited online: the
  // first folder's page stays in a cache and still works offline.
  build("0.0.0-test", otherServed);
  const otherUrl = host.origin + otherPath;
  await page.goto(otherUrl, { waitUntil: "load" });
  await ready();
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.reload({ waitUntil: "load" });
  await ready();
  check(await page.evaluate(() => navigator.serviceWorker.controller !== null),
        "the second copy's worker controls its page");
  await workedExample("the second copy");
  await host.stop();
  await page.setOfflineMode(true);
  try {
    await page.goto(host.url, { waitUntil: "load" });
    await workedExample("the first copy offline, after the second was visited");
  } catch (error) {
    check(false, `the first copy opens offline after the second was visited (${error.message})`);
  }
  const firstKept = await page.evaluate(async (firstUrl) => {
    for (const name of await caches.keys()) {
      if (await (await caches.open(name)).match(firstUrl)) {
        return true;
      }
    }
    return false;
  }, host.url);
  check(firstKept, "the first copy's page is still in a cache");
  checkEqual(2, (await page.evaluate(() => caches.keys())).length, "one cache for each copy");
  await page.setOfflineMode(false);

  checkEqual([], pageErrors, "script errors");
} finally {
  await browser.close();
  await host.close();
  rmSync(scratch, { recursive: true, force: true });
}

finish("site checks passed");
