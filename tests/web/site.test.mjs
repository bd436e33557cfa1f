// The built site and how apps/web/serve.mjs sends it: precompressed forms that decode to the files,
// chosen by the request's Accept-Encoding, with their types and cache headers; and a preload that
// holds only what the game loads.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { get } from "node:http";
import path from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { SITE } from "./support/game.mjs";
import { acceptedEncodings, serve } from "../../apps/web/serve.mjs";

function request(url, headers = {}, method = "GET") {
  return new Promise((resolve, reject) => {
    get(url, { headers, method }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}

const read = (file) => readFileSync(path.join(SITE, file));

describe("the site's precompressed files", () => {
  test("decode to the files beside them, for every file that compresses", () => {
    const files = readdirSync(SITE).filter((file) => !/\.(gz|br)$/.test(file));
    for (const file of ["index.html", "tarnwick.js", "tarnwick.wasm", "tarnwick.data", "sw.js", "manifest.webmanifest"]) {
      assert.ok(files.includes(file), `${file} is in the site`);
      assert.ok(existsSync(path.join(SITE, `${file}.br`)) && existsSync(path.join(SITE, `${file}.gz`)), `${file} is precompressed`);
    }
    for (const file of files.filter((name) => existsSync(path.join(SITE, `${name}.gz`)))) {
      assert.ok(gunzipSync(read(`${file}.gz`)).equals(read(file)), `${file}.gz`);
      assert.ok(brotliDecompressSync(read(`${file}.br`)).equals(read(file)), `${file}.br`);
    }
  });
});

describe("the preload", () => {
  // emscripten's loader lists every packed file with its place in tarnwick.data.
  const packed = [...read("tarnwick.js").toString("utf8").matchAll(/"filename":\s*"([^"]+)"/g)].map((m) => m[1]);

  test("holds the scenes the page opens, the levels and the font", () => {
    for (const file of ["/content/scenes/Gameplay.json", "/content/scenes/Demo.json", "/content/levels/Level01.json",
      "/content/i18n/Translations.json"]) {
      assert.ok(packed.includes(file), `${file} is packed`);
    }
    assert.equal(packed.filter((file) => file.endsWith(".ttf")).length, 1);
  });

  test("leaves out designer previews, known solutions and READMEs", () => {
    const unwanted = packed.filter((file) =>
      /\/scenes\/(Pieces|WindowPreview)\.json$/.test(file) || file.includes("/levels/solutions/") || file.endsWith(".md"));
    assert.deepEqual(unwanted, []);
  });
});

describe("serving the site", () => {
  let server;

  before(async () => {
    server = await serve(SITE);
  });

  after(async () => {
    await server?.close();
  });

  const CASES = [
    { accept: "gzip, deflate, br", encoding: "br", decode: brotliDecompressSync },
    { accept: "br;q=0, gzip", encoding: "gzip", decode: gunzipSync },
    { accept: "gzip", encoding: "gzip", decode: gunzipSync },
    { accept: "identity", encoding: undefined, decode: (body) => body },
    { accept: undefined, encoding: undefined, decode: (body) => body },
  ];
  for (const { accept, encoding, decode } of CASES) {
    test(`Accept-Encoding ${JSON.stringify(accept)} gets ${encoding ?? "the file itself"}`, async () => {
      const response = await request(`${server.url}tarnwick.wasm`, accept === undefined ? {} : { "Accept-Encoding": accept });
      assert.equal(response.status, 200);
      assert.equal(response.headers["content-encoding"], encoding);
      assert.equal(response.headers["content-type"], "application/wasm");
      assert.equal(response.headers.vary, "Accept-Encoding");
      assert.equal(Number(response.headers["content-length"]), response.body.length);
      assert.ok(decode(response.body).equals(read("tarnwick.wasm")));
    });
  }

  test("types and cache headers of the page's files", async () => {
    const expected = {
      "": "text/html; charset=utf-8",
      "tarnwick.js": "text/javascript; charset=utf-8",
      "tarnwick.data": "application/octet-stream",
      "sw.js": "text/javascript; charset=utf-8",
      "manifest.webmanifest": "application/manifest+json; charset=utf-8",
      "icons/icon-192.png": "image/png",
    };
    for (const [file, type] of Object.entries(expected)) {
      const response = await request(server.url + file, { "Accept-Encoding": "br" });
      assert.equal(response.status, 200, file);
      assert.equal(response.headers["content-type"], type, file);
      assert.equal(response.headers["cache-control"], "no-cache", file);
      assert.match(response.headers.etag, /^"[0-9a-f-]+(-br)?"$/, file);
    }
  });

  test("an unchanged file is not sent again, and HEAD sends no body", async () => {
    const first = await request(`${server.url}tarnwick.data`, { "Accept-Encoding": "gzip" });
    const again = await request(`${server.url}tarnwick.data`, { "Accept-Encoding": "gzip", "If-None-Match": first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    const other = await request(`${server.url}tarnwick.data`, { "Accept-Encoding": "br", "If-None-Match": first.headers.etag });
    assert.equal(other.status, 200, "the brotli form is another representation");
    const head = await request(`${server.url}tarnwick.data`, {}, "HEAD");
    assert.equal(head.status, 200);
    assert.equal(Number(head.headers["content-length"]), read("tarnwick.data").length);
    assert.equal(head.body.length, 0);
  });

  test("missing files, folders and paths outside the site", async () => {
    assert.equal((await request(`${server.url}favicon.ico`)).status, 404);
    assert.equal((await request(`${server.url}icons`)).status, 404);
    assert.equal((await request(`${server.url}..%2FCMakeCache.txt`)).status, 403);
    assert.equal((await request(`${server.url}%E0%A4%A`)).status, 400);
    assert.equal((await request(`${server.url}`, {}, "POST")).status, 405);
  });
});

test("Accept-Encoding: weights, refusals and the wildcard", () => {
  const table = [
    ["gzip, deflate, br", ["br", "gzip"]],
    ["BR", ["br"]],
    ["br;q=0, gzip;q=0.5", ["gzip"]],
    ["*", ["br", "gzip"]],
    ["gzip;q=0, *", ["br"]],
    ["identity", []],
    ["", []],
  ];
  for (const [header, expected] of table) {
    assert.deepEqual([...acceptedEncodings(header)], expected, header);
  }
});
