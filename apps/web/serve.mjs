// Serves the web bundle (build/web/site) over HTTP: `make play-web` runs it, and the browser
// tests import `serve`. As a program:
//     node apps/web/serve.mjs SITE_FOLDER [--host 127.0.0.1] [--port 8000]
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
};

// Serves the files under `root` (index.html for "/"); port 0 takes a free one. Resolves to
// {url, port, close()}.
export async function serve(root, { host = "127.0.0.1", port = 0 } = {}) {
  const base = path.resolve(root);
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://localhost");
    const relative = decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname);
    const file = path.resolve(base, "." + relative);
    if (!file.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
        "Cache-Control": "no-store",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  const bound = server.address().port;
  return {
    url: `http://${host === "0.0.0.0" ? "127.0.0.1" : host}:${bound}/`,
    port: bound,
    close: () => new Promise((resolve) => server.close(resolve)),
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
