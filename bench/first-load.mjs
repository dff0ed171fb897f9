// The site's first load as a first visitor's browser fetches it: each site
// folder served by nginx with its .gz files (tests/web/static_host.mjs),
// opened in Chromium with an empty profile; prints the bytes each file took
// on the wire (Chromium's network log): those the empty form cannot be shown
// without (the page and what blocks its first paint) and all until the
// calculator answers, and their sums. The offline worker's caching after
// the page has loaded is not counted. Give two folders (the site before
// and after a change) to compare them.
//
// Needs Debian's chromium and nginx-light, and npm ci --prefix tests/web.
// Usage: node bench/first-load.mjs SITE_FOLDER [SITE_FOLDER ...]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launchChromium, recordTransfers } from "../tests/web/harness.mjs";
import { startStaticHost } from "../tests/web/static_host.mjs";

const folders = process.argv.slice(2);
if (folders.length === 0) {
  console.error("usage: node bench/first-load.mjs SITE_FOLDER [SITE_FOLDER ...]");
  process.exit(2);
}

async function firstLoad(folder) {
  const host = await startStaticHost({ folder: resolve(folder), path: "/tools/uzwojenia/" });
  const profile = mkdtempSync(join(tmpdir(), "winding-first-load-"));
  const browser = await launchChromium("/usr/bin/chromium", profile);
  try {
    const page = await browser.newPage();
    const { loaded } = await recordTransfers(page, host.url);
    await page.goto(host.url, { waitUntil: "domcontentloaded" });
    await page.waitForSelector("html[data-calculator=ready]", { timeout: 30000 });
    const answering = loaded.slice();
    return { formShown: answering.filter(({ blocking }) => blocking), answering };
  } finally {
    await browser.close();
    await host.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const sum = (list) => list.reduce((total, { bytes }) => total + bytes, 0);
const listed = (list) => list.map(({ file, bytes }) => `${file} ${bytes}`).join(", ");
for (const folder of folders) {
  const { formShown, answering } = await firstLoad(folder);
  console.log(`${folder}:`);
  console.log(`  the empty form shown: ${sum(formShown)} bytes (${listed(formShown)})`);
  console.log(`  the calculator answering: ${sum(answering)} bytes (${listed(answering)})`);
}
