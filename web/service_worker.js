// Keeps the calculator working with no network once it has been visited:
// every file of its folder in one cache, named after the build's content.
// Answers from that cache first; a new build on the host brings a new cache
// name, so the browser installs this worker anew at the next visit while
// online, and the old cache is deleted once the new one is complete.
// Requests for anything outside the folder are left to the browser.
"use strict";

const cacheName = "@CACHE_NAME@";
const cachePrefix = "winding-calculator-";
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
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
        .map((name) => caches.delete(name))))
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
