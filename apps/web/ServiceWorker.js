// The page's service worker (served as sw.js): keeps every file of one build in a cache of its own,
// so the game starts and plays offline after the first visit. The build writes the version (a
// hash of the files) and the file list in; a new build is a new worker (the page registers it
// under the build's version), which fills its cache, takes over at once and deletes the caches of
// earlier builds.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `tarnwick-${VERSION}`;

self.addEventListener("install", (event) => {
  // "no-cache" revalidates with the server: unchanged files come from the browser's HTTP cache.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith("tarnwick-") && key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

// The page itself comes from the network when there is one, so that a newer build's page can
// register its worker, and from the cache otherwise; the build's other files come from the cache
// (the page's options, ?scene=..., do not matter); anything else goes to the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  const cached = () => caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }));
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).then((response) => (response.ok ? response : cached().then((page) => page ?? response)))
      .catch(() => cached().then((page) => page ?? Response.error())));
    return;
  }
  event.respondWith(cached().then((file) => file ?? fetch(request)));
});
