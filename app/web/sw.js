// Keeps the page working offline, one whole version at a time. The build writes in the store's
// name, which is this version's, and the files with their SHA-256 digests (app/web/PackSite.py).
// At install every file is fetched anew and the store kept only if each is this version's own: a
// site caught between two versions on the server is not stored. Requests are answered from the
// store first, so a visit never waits for the network. A newer version, stored whole, waits until
// the page that runs has all of its files and asks for it (or no page is open); the next load is
// then the new version's, and the older stores go.
const STORE = '@STORE@';
const FILES = @FILES@;

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const store = await caches.open(STORE);
    try {
      await Promise.all(FILES.map(async ([path, digest]) => {
        const response = await fetch(path, {cache: 'reload'});
        if (!response.ok) throw new Error(`${path}: ${response.status} from the server`);
        const body = await response.arrayBuffer();
        if (hex(await crypto.subtle.digest('SHA-256', body)) !== digest) throw new Error(`${path} is another version's`);
        // Kept as a response of its own: only its bytes and type, whatever way the server sent them.
        await store.put(path, new Response(body, {headers: {'Content-Type': response.headers.get('Content-Type') || ''}}));
      }));
    } catch (e) {
      await caches.delete(STORE);
      throw e;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== STORE && name.startsWith('orvanthe-calc')) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// A page that has all of its files asks the waiting version to take over.
self.addEventListener('message', (event) => {
  if (event.data === 'take') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  // The folder's address is the page.
  const key = request.mode === 'navigate' && url.pathname.endsWith('/') ? './' : request;
  event.respondWith((async () => (await (await caches.open(STORE)).match(key, {ignoreSearch: true})) || fetch(request))());
});
