// Keeps the page's files so that an installed game starts without a connection. The build
// names the cache after the files' contents: a new build's worker fills a new cache and
// drops the old one.
"use strict";
var CACHE = "yarrowen-@VERSION@";
var FILES = [@FILES@];

// The page's own files, asked for by their plain addresses, come straight from the cache
// without starting this worker's script: a start is quicker by the worker's own start-up.
function routes() {
  return FILES.map(function (file) {
    var url = new URL(file, self.registration.scope);
    return {
      condition: { urlPattern: new URLPattern({ pathname: url.pathname, search: "" }),
        requestMethod: "GET" },
      source: { cacheName: CACHE }
    };
  });
}

self.addEventListener("install", function (event) {
  var routed = event.addRoutes && typeof URLPattern === "function" ?
    event.addRoutes(routes()).catch(function () {}) : Promise.resolve();
  event.waitUntil(routed.then(function () {
    return caches.open(CACHE);
  }).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf("yarrowen-") === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

// The page's own files from the cache, anything else from the network; a page opened
// without a connection gets the cached index.
self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    var key = request.mode === "navigate" ? "./" : request;
    return cache.match(key, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
