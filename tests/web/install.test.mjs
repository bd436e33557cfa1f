// The page as an installable app: it loads with no errors and no missing files, names its icons and
// manifest, and its service worker keeps the build so that, after one visit, the game starts and
// plays with the network gone; a newer build's worker replaces the old cache.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { launch, openPhonePage } from "./support/browser.mjs";
import { SITE, errorsIn, find, openGame, waitForGame } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo } from "./support/gameplay.mjs";
import { serve } from "../../apps/web/serve.mjs";
import { Touch } from "./support/touch.mjs";

// Records every answer the page got that is not a success and every request that failed.
function watchRequests(page) {
  const failures = [];
  page.on("response", (response) => {
    if (response.status() >= 400) {
      failures.push(`${response.status()} ${response.url()}`);
    }
  });
  page.on("requestfailed", (request) => failures.push(`failed ${request.url()}: ${request.failure()?.errorText}`));
  return failures;
}

// Waits until the service worker controls the page and returns the names of the caches.
async function waitForWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  return page.evaluate(() => caches.keys());
}

async function cachesBecome(page, expected, timeout = 30000) {
  const until = Date.now() + timeout;
  let keys = [];
  while (Date.now() < until) {
    keys = await page.evaluate(() => caches.keys());
    if (JSON.stringify(keys) === JSON.stringify(expected)) {
      return;
    }
    await page.waitForTimeout(100);
  }
  assert.deepEqual(keys, expected, "the caches once the new worker took over");
}

const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

describe("the page installs and plays offline", () => {
  let server;
  let browser;
  let context;
  let page;
  let console;
  let failures;

  before(async () => {
    server = await serve(SITE);
    browser = await launch();
    ({ context, page, console } = await openPhonePage(browser));
    failures = watchRequests(page);
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test("loads with no errors and no missing files", async () => {
    await openGame(page, server.url, "Gameplay");
    await waitForWorker(page);
    assert.deepEqual(failures, []);
    assert.deepEqual(errorsIn(console), []);
    assert.deepEqual(console.filter((line) => /error|failed/i.test(line)), []);
  });

  test("has a title, a theme colour, a favicon and a manifest for a portrait app", async () => {
    const head = await page.evaluate(() => ({
      title: document.title,
      theme: document.querySelector('meta[name="theme-color"]')?.content,
      icon: document.querySelector('link[rel="icon"]')?.href,
      touchIcon: document.querySelector('link[rel="apple-touch-icon"]')?.href,
      manifest: document.querySelector('link[rel="manifest"]')?.href,
    }));
    assert.equal(head.title, "Tarnwick");
    assert.match(head.theme, /^#[0-9a-f]{6}$/);
    const manifest = await (await fetch(head.manifest)).json();
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    assert.equal(manifest.theme_color, head.theme);
    assert.equal(new URL(manifest.start_url, head.manifest).href, server.url);
    const icons = [
      { src: head.icon, sizes: "32x32" },
      { src: head.touchIcon, sizes: "180x180" },
      ...manifest.icons.map((icon) => ({ ...icon, src: new URL(icon.src, head.manifest).href })),
    ];
    assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512" && icon.purpose === "maskable"));
    for (const icon of icons) {
      const response = await fetch(icon.src);
      assert.equal(response.status, 200, icon.src);
      assert.equal(response.headers.get("content-type"), "image/png");
      assert.equal(pngSize(Buffer.from(await response.arrayBuffer())).join("x"), icon.sizes, icon.src);
    }
  });

  test("with the server gone and the network off, a reload starts the game and a tile is placed", async () => {
    await server.close();
    server = null;
    const network = await context.newCDPSession(page);
    await network.send("Network.enable");
    await network.send("Network.emulateNetworkConditions", {
      offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
    failures.length = 0;
    console.length = 0;
    await page.reload();
    await waitForGame(page);
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3);
    await dragFirstTileTo(page, await Touch.on(page), SPOTS[0]);
    await page.waitForFunction(() => globalThis.tarnwick.find("Moves Value")?.text === "2");
    assert.equal((await find(page, "Moves Value")).text, "2");
    assert.deepEqual(failures, []);
    assert.deepEqual(errorsIn(console), []);
  });
});

describe("a new build's service worker", () => {
  let folder;
  let server;
  let browser;
  let page;

  before(async () => {
    folder = mkdtempSync(path.join(tmpdir(), "tarnwick-site-"));
    cpSync(SITE, folder, { recursive: true });
    server = await serve(folder);
    browser = await launch();
    ({ page } = await openPhonePage(browser));
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    if (folder) {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test("replaces the cache of the build before it", async () => {
    await openGame(page, server.url, "Gameplay");
    const [first] = await waitForWorker(page);
    assert.match(first, /^tarnwick-[0-9a-f]{16}$/);

    // The next build: another version in the worker and the page (served uncompressed, their
    // packed forms gone).
    const version = first.slice("tarnwick-".length);
    for (const file of ["sw.js", "index.html"].map((name) => path.join(folder, name))) {
      const text = readFileSync(file, "utf8");
      assert.ok(text.includes(version), `${file} names the build's version`);
      writeFileSync(file, text.replaceAll(version, "0123456789abcdef"));
      rmSync(`${file}.gz`, { force: true });
      rmSync(`${file}.br`, { force: true });
    }

    await page.reload();
    await waitForGame(page);
    await cachesBecome(page, ["tarnwick-0123456789abcdef"]);
    await page.reload();
    const again = await waitForGame(page);
    assert.equal(again.activeScene, "Gameplay");
  });
});
