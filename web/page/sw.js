// The page's service worker: after one visit the page works with no network.
// It keeps a copy of the page, its module and calendar.wasm, and answers each
// request from the network first, so that a new version served replaces the
// copy at once; from the copy only when the network fails.
const CACHE = 'calendar-page';
const FILES = ['./', 'index.html', 'page.css', 'page.js', 'manifest.webmanifest', 'icon.svg',
  '../package/calendar.js', '../package/calendar.wasm'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

async function networkFirst(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const copy = await cache.match(request, { ignoreSearch: true });
    if (copy) return copy;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(networkFirst(request));
});
