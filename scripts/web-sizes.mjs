// Prints the size of every file of the web site (raw, gzip and brotli, as apps/web/serve.mjs
// sends it: the precompressed FILE.gz / FILE.br beside FILE when the build wrote one), then the
// first load: what a browser with an empty cache transfers for the page and the game.
//     node scripts/web-sizes.mjs [SITE_FOLDER]    (default build/web/site)
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";

// What the page fetches before the game draws its first frame.
const FIRST_LOAD = ["index.html", "tarnwick.js", "tarnwick.wasm", "tarnwick.data"];

function filesUnder(folder, prefix = "") {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory()
      ? filesUnder(path.join(folder, entry.name), `${prefix}${entry.name}/`)
      : [`${prefix}${entry.name}`]);
}

// The bytes sent for `file` in one encoding: its precompressed form, else the file itself
// (the server sends a file uncompressed when no smaller form was written).
function sentSize(site, file, extension) {
  const packed = path.join(site, file + extension);
  return existsSync(packed) ? statSync(packed).size : statSync(path.join(site, file)).size;
}

function kilobytes(bytes) {
  return `${(bytes / 1024).toFixed(1)} KB`.padStart(11);
}

function main(args) {
  const site = args[0] ?? "build/web/site";
  if (!existsSync(site)) {
    console.error(`web-sizes: ${site} does not exist: build it with \`make web\``);
    process.exit(1);
  }
  const files = filesUnder(site).filter((file) => ![".gz", ".br"].includes(path.extname(file))).sort();
  const precompressed = files.some((file) => existsSync(path.join(site, file + ".gz")));
  const rows = files.map((file) => {
    const raw = statSync(path.join(site, file)).size;
    if (precompressed) {
      return { file, raw, gzip: sentSize(site, file, ".gz"), brotli: sentSize(site, file, ".br") };
    }
    // A site built before precompression: what gzip -9 and brotli would give.
    const body = readFileSync(path.join(site, file));
    return { file, raw, gzip: gzipSync(body, { level: 9 }).length, brotli: brotliCompressSync(body).length };
  });
  console.log(`Web site ${site}${precompressed ? "" : " (not precompressed: sizes computed here)"}`);
  console.log(`${"file".padEnd(28)}${"raw".padStart(11)}${"gzip".padStart(11)}${"brotli".padStart(11)}`);
  for (const { file, raw, gzip, brotli } of rows) {
    console.log(`${file.padEnd(28)}${kilobytes(raw)}${kilobytes(gzip)}${kilobytes(brotli)}`);
  }
  const first = rows.filter((row) => FIRST_LOAD.includes(row.file));
  const sum = (key) => first.reduce((total, row) => total + row[key], 0);
  console.log(`${`first load (${FIRST_LOAD.length} files)`.padEnd(28)}${kilobytes(sum("raw"))}${kilobytes(sum("gzip"))}${kilobytes(sum("brotli"))}`);
}

main(process.argv.slice(2));
