// The page's service worker: keeps every file of one build of the page in one cache, so that
// after one visit the page starts with the network gone. The build writes the two lines below
// (web/page_files.py): the build's version (a hash of the files) and the files. A new build is
// a new worker: it fetches the new files into a new cache, takes over and removes the old
// caches, so an update is never served stale beyond the visit that found it. It asks for them
// with the HTTP cache's copy checked against the server ('no-cache'): a file that did not
// change is not downloaded twice. The game's settings are not here: they live in IndexedDB.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;

const PREFIX = 'nestsweep-page-';
const CACHE = PREFIX + VERSION;

self.addEventListener('install', (event) => {
  // All files or none: a half-fetched build never becomes the one served.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true })
    .then((kept) => {
      if (kept) return kept;
      // The page under any address of its folder ("./", "./?room=2") is index.html.
      if (request.mode === 'navigate') {
        return cache.match('index.html').then((page) => page || fetch(request));
      }
      return fetch(request);
    })));
});
