// The page's service worker: keeps one version of the game (the page, its program, data and icons) in one
// cache, so a second visit and an offline one start from it. Every file but the page and this worker is
// named by its content, so a new version is a new set of names in a new cache; the old cache goes only
// once the new version is complete and nothing runs the old one (no skipWaiting: never a mix of two).
"use strict";
const version = "@version@";
const cacheName = "quillory-" + version;
const files = @files@;

// A file named by its content is the same wherever it is found: one the page already fetched (or an older
// version kept) is copied, not downloaded again. The page, its manifest and anything unhashed come fresh
// from the server, not from an HTTP cache's older copy.
const hashed = /\.[0-9a-f]{12}\.[a-z]+$/;
self.addEventListener("install", function (event) {
  event.waitUntil(Promise.all([addRoutes(event), caches.open(cacheName).then(function (cache) {
    return Promise.all(files.map(function (f) {
      const fresh = function () { return cache.add(new Request(f, { cache: "reload" })); };
      if (!hashed.test(f)) return fresh();
      return caches.match(f).then(function (hit) { return hit ? cache.put(f, hit) : fresh(); });
    }));
  })]));
});

// Where the browser has static routes, this version's files come from its cache without starting the
// worker at all (a visit's start waits for no worker); what the cache lacks goes to the network. A request
// with a query (the page opened with "?arg=...") still goes to the fetch handler below.
function addRoutes(event) {
  if (typeof event.addRoutes !== "function") return Promise.resolve();
  const scope = new URL(self.registration.scope);
  return Promise.resolve().then(function () {
    return event.addRoutes({
      condition: { requestMethod: "GET", urlPattern: { protocol: scope.protocol.slice(0, -1), hostname: scope.hostname,
        port: scope.port, pathname: scope.pathname + "*", search: "" } },
      source: { cacheName: cacheName },
    });
  }).catch(function (e) {
    console.log("[Info] offline: no static routes (" + e.message + "), the worker answers every request");
  });
}

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith("quillory-") && n !== cacheName; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// This version's files from its cache; anything else (a query the page adds, another version's file) from
// the network. The page itself is looked up without its query, so "?arg=..." starts offline too.
self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(request, { ignoreSearch: request.mode === "navigate" }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
