// Keeps the calculator working with no network once it has been visited:
// every file of its folder in one cache, named after the folder (the
// worker's scope) and the build's content. Answers from that cache first; a
// new build on the host brings a new cache name, so the browser installs
// this worker anew at the next visit while online, and the folder's old
// cache is deleted once the new one is complete. Other copies of the site
// on the same host (another folder, another build) keep their caches.
// Requests for anything outside the folder are left to the browser.
"use strict";

const build = "@BUILD@";
const cachePrefix = "winding-calculator ";
const scopePrefix = `${cachePrefix}${self.registration.scope} `;
const cacheName = scopePrefix + build;
// Builds before the folder was in the name: "winding-calculator-<build>".
const unscopedCache = /^winding-calculator-[0-9a-f]{16}$/;

// Ours to delete: an older build's cache for this folder; under the older
// naming, one that holds this folder's own address.
function olderCacheOfThisFolder(name) {
  if (name.startsWith(scopePrefix)) {
    return Promise.resolve(name !== cacheName);
  }
  if (!unscopedCache.test(name)) {
    return Promise.resolve(false);
  }
  return caches.open(name)
    .then((cache) => cache.match(self.registration.scope))
    .then((response) => response !== undefined);
}
const files = [
@FILES@
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(cacheName)
      // Past the browser's HTTP cache: this build's files, not an older one's.
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.map((name) => olderCacheOfThisFolder(name)
        .then((older) => older && caches.delete(name)))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) {
    return;
  }
  // The page with a query after its address ("?…") is the same page; the
  // answers after '#' never reach the worker.
  const options = { ignoreSearch: request.mode === "navigate" };
  event.respondWith(
    caches.open(cacheName)
      .then((cache) => cache.match(request, options))
      .then((cached) => cached || fetch(request)),
  );
});
