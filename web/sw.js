// The page's service worker: on the first visit it keeps every file of this build in a
// cache named after the build, and from then on serves the page from there, with or without
// a network. A new build (a new hash below) fills a cache of its own, takes over, and
// deletes the old one.
'use strict';
const BUILD = '@BUILD@';
const CACHE = 'schitalka-' + BUILD;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('schitalka-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// This build's files from the cache; the page itself (any address of it) is this build's
// index.html. Anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const wanted = request.mode === 'navigate' ? new URL('./', self.location).href : request.url;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(wanted))
    .then((hit) => hit || fetch(request)));
});
