// The page's service worker: keeps every file of one build in a cache of its own, so that a
// second visit starts from the cache and the game plays with no network at all. The build
// writes its version and file list in place of the two markers below; a new build installs
// a new cache and the old one is deleted once it takes over. Saves are not here: they live
// in IndexedDB, which the service worker never touches.
'use strict';
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'uprush-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Checked with the server (the page's own download is in the browser's cache, so an
    // unchanged file costs a 304), so the files match this version.
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('uprush-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The game's own files from the cache (the page itself whatever its query, "?seed=5"),
// anything else from the network.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var page = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? './' : request, { ignoreSearch: page }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
