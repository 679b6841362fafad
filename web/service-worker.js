// Keeps the whole site for use without a network: the files of one version of the site, kept
// together as this worker installs, in a cache named by that version, which the build derives
// from the files' contents. Each request goes to the network first, so that a visit after a new
// version is put up gets it whole; without a network the version kept answers. A new version's
// worker takes over at once and drops the caches of the versions before it.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const PREFIX = 'beam-deflection-';
const CACHE = PREFIX + VERSION;

self.addEventListener('install', (event) => {
  // Past any HTTP cache, so that the version kept is the version named.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

async function kept(request) {
  const cache = await caches.open(CACHE);
  // The page's address carries a design after "#", which no request holds; a page opened by
  // any address of the site's folder is its index.
  const answer = await cache.match(request, { ignoreSearch: true });
  if (answer)
    return answer;
  if (request.mode === 'navigate')
    return (await cache.match('./')) || Response.error();
  return Response.error();
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(fetch(request).catch(() => kept(request)));
});
