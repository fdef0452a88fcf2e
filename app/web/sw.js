// Keeps the page working offline: every file it needs is stored at install; a request is
// answered from the network when it can be, so an updated page is taken at once, and from the
// store when it cannot.
const STORE = 'orvanthe-calc';
const FILES = ['./', 'index.html', 'orvanthe-calc.js', 'orvanthe-calc.wasm', 'manifest.webmanifest',
               'icon-32.png', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(STORE).then((store) => store.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(STORE).then((store) => store.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, {ignoreSearch: true})));
});
