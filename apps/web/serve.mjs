// Serves the web bundle (build/web/site) over HTTP: `make play-web` runs it, and the browser
// tests import `serve`. As a program:
//     node apps/web/serve.mjs SITE_FOLDER [--host 127.0.0.1] [--port 8000]
//
// The build precompresses the site (FILE.br and FILE.gz beside FILE): a client that accepts
// brotli gets FILE.br, else one that accepts gzip gets FILE.gz, each with its Content-Encoding.
// The file names carry no version, so every answer says `no-cache` with an ETag: the browser
// keeps the files and asks again with If-None-Match, answered by 304 while a file is unchanged.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json; charset=utf-8",
  ".webmanifest": "application/manifest+json; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".svg": "image/svg+xml",
  ".css": "text/css; charset=utf-8",
  ".txt": "text/plain; charset=utf-8",
};

// The precompressed forms, in the order the server prefers them.
const ENCODINGS = [
  { name: "br", extension: ".br" },
  { name: "gzip", extension: ".gz" },
];

// The content codings a request's Accept-Encoding allows (q=0 refuses one; "*" stands for any
// not named).
export function acceptedEncodings(header) {
  const weights = new Map();
  for (const part of (header ?? "").split(",")) {
    const [token, ...parameters] = part.trim().toLowerCase().split(";");
    if (!token) {
      continue;
    }
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith("q="));
    weights.set(token, q === undefined ? 1 : Number(q.slice(2)));
  }
  const allows = (name) => (weights.has(name) ? weights.get(name) > 0 : weights.get("*") > 0);
  return new Set(ENCODINGS.map((e) => e.name).filter(allows));
}

async function fileOrNull(file) {
  try {
    const info = await stat(file);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// The form of `file` to send for these accepted codings: {file, info, encoding}, or null.
async function chooseForm(file, accepted) {
  for (const { name, extension } of ENCODINGS) {
    if (accepted.has(name)) {
      const info = await fileOrNull(file + extension);
      if (info) {
        return { file: file + extension, info, encoding: name };
      }
    }
  }
  const info = await fileOrNull(file);
  return info ? { file, info, encoding: null } : null;
}

async function answer(base, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  const url = new URL(request.url, "http://localhost");
  let relative;
  try {
    relative = decodeURIComponent(url.pathname.endsWith("/") ? url.pathname + "index.html" : url.pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  const file = path.resolve(base, "." + relative);
  if (!file.startsWith(base + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  const form = await chooseForm(file, acceptedEncodings(request.headers["accept-encoding"]));
  if (!form) {
    response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
    return;
  }
  const tag = `"${form.info.size.toString(16)}-${Math.floor(form.info.mtimeMs).toString(16)}${form.encoding ? "-" + form.encoding : ""}"`;
  const headers = {
    "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
    "Cache-Control": "no-cache",
    ETag: tag,
    Vary: "Accept-Encoding",
    "X-Content-Type-Options": "nosniff",
  };
  if (form.encoding) {
    headers["Content-Encoding"] = form.encoding;
  }
  if (request.headers["if-none-match"]?.split(",").map((t) => t.trim()).includes(tag)) {
    response.writeHead(304, headers).end();
    return;
  }
  const body = await readFile(form.file);
  headers["Content-Length"] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : body);
}

// Serves the files under `root` (index.html for a folder); port 0 takes a free one. Resolves to
// {url, port, close()}; close() also ends the connections browsers keep open.
export async function serve(root, { host = "127.0.0.1", port = 0 } = {}) {
  const base = path.resolve(root);
  const server = createServer((request, response) => {
    answer(base, request, response).catch(() => {
      if (!response.headersSent) {
        response.writeHead(500);
      }
      response.end();
    });
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  const bound = server.address().port;
  return {
    url: `http://${host === "0.0.0.0" ? "127.0.0.1" : host}:${bound}/`,
    port: bound,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// The machine's own network addresses, for opening the game from a phone on the same network.
function networkAddresses() {
  return Object.values(networkInterfaces())
    .flat()
    .filter((entry) => entry && entry.family === "IPv4" && !entry.internal)
    .map((entry) => entry.address);
}

function readOption(args, name, fallback) {
  const index = args.indexOf(name);
  return index >= 0 && index + 1 < args.length ? args[index + 1] : fallback;
}

async function main(args) {
  const root = args[0];
  const host = readOption(args, "--host", "127.0.0.1");
  const port = Number(readOption(args, "--port", "8000"));
  if (!root || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("usage: node apps/web/serve.mjs SITE_FOLDER [--host HOST] [--port PORT]");
    process.exit(2);
  }
  try {
    const { url, port: bound } = await serve(root, { host, port });
    console.log(`Tarnwick is served from ${root}: open ${url}`);
    if (host === "0.0.0.0") {
      for (const address of networkAddresses()) {
        console.log(`  from a phone on the same network: http://${address}:${bound}/`);
      }
    }
    console.log("Press Ctrl+C to stop.");
  } catch (error) {
    console.error(`serve: cannot listen on ${host}:${port}: ${error.message}`);
    process.exit(1);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2));
}
