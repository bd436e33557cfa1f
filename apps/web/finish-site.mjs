// Completes the web site after emscripten has written tarnwick.js, .wasm and .data into it: copies
// the page, its manifest and icons beside them, writes the service worker with this build's
// version (a hash of the page as written in apps/web and of the bundle) and file list, stamps the
// page with that version, and precompresses every file that compresses (FILE.gz and FILE.br beside
// FILE, which apps/web/serve.mjs sends to browsers that accept them). Run by the build:
//     node apps/web/finish-site.mjs SITE_FOLDER
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const here = path.dirname(fileURLToPath(import.meta.url));

// What the page needs beside the bundle, as paths in the site (and in apps/web).
const PAGE_FILES = [
  "index.html",
  "manifest.webmanifest",
  ...readdirSync(path.join(here, "icons")).sort().map((name) => `icons/${name}`),
];
const BUNDLE_FILES = ["tarnwick.js", "tarnwick.wasm", "tarnwick.data"];
const WORKER = "sw.js";
const COMPRESSED = [".gz", ".br"];
// Formats that are compressed already.
const STORED = new Set([".png"]);

function versionOf(site, files) {
  const hash = createHash("sha256");
  for (const file of files) {
    hash.update(file).update("\0").update(readFileSync(path.join(site, file)));
  }
  return hash.digest("hex").slice(0, 16);
}

// Writes the worker and stamps the page with the version it registers the worker under.
function writeWorker(site, files) {
  const version = versionOf(site, files);
  // "./" is the page's own address: the browser asks for the folder, not for index.html.
  const cached = ["./", ...files];
  const source = readFileSync(path.join(here, "ServiceWorker.js"), "utf8")
    .replace("@VERSION@", version)
    .replace("@FILES@", JSON.stringify(cached));
  writeFileSync(path.join(site, WORKER), source);
  const page = path.join(site, "index.html");
  writeFileSync(page, readFileSync(page, "utf8").replace("@BUILD@", version));
}

function filesUnder(folder, prefix = "") {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory()
      ? filesUnder(path.join(folder, entry.name), `${prefix}${entry.name}/`)
      : [`${prefix}${entry.name}`]);
}

// Writes FILE.gz and FILE.br when each is smaller than FILE, and removes the stale ones.
function precompress(site) {
  const files = filesUnder(site).filter((file) => !COMPRESSED.includes(path.extname(file)));
  for (const stale of filesUnder(site).filter((file) => COMPRESSED.includes(path.extname(file)))) {
    rmSync(path.join(site, stale));
  }
  for (const file of files.filter((name) => !STORED.has(path.extname(name)))) {
    const body = readFileSync(path.join(site, file));
    const gzip = gzipSync(body, { level: 9 });
    const brotli = brotliCompressSync(body, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
      },
    });
    for (const [extension, packed] of [[".gz", gzip], [".br", brotli]]) {
      if (packed.length < body.length) {
        writeFileSync(path.join(site, file + extension), packed);
      }
    }
  }
}

function main(args) {
  const site = args[0];
  if (!site || args.length !== 1) {
    console.error("usage: node apps/web/finish-site.mjs SITE_FOLDER");
    process.exit(2);
  }
  for (const file of PAGE_FILES) {
    mkdirSync(path.dirname(path.join(site, file)), { recursive: true });
    copyFileSync(path.join(here, file), path.join(site, file));
  }
  writeWorker(site, [...PAGE_FILES, ...BUNDLE_FILES]);
  precompress(site);
}

main(process.argv.slice(2));
