// Opening the game and reading it through the page's read-only status hook (`tarnwick`, see
// apps/web/TestHook.js).
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// The bundle `make web` builds (TARNWICK_WEB_SITE overrides) and where tests leave screenshots.
export const SITE = process.env.TARNWICK_WEB_SITE ?? path.resolve(here, "../../../build/web/site");
export const OUTPUT = process.env.TARNWICK_WEB_OUTPUT ?? path.resolve(here, "../../../build/web/browser-tests");

// Loads the page with a scene and waits for its first drawn frame.
export async function openGame(page, siteUrl, scene) {
  await page.goto(`${siteUrl}?scene=${encodeURIComponent(scene)}`);
  return waitForGame(page);
}

export async function waitForGame(page) {
  await page.waitForFunction(() => globalThis.tarnwick?.ready === true, null, { timeout: 60000 });
  return status(page);
}

export function status(page) {
  return page.evaluate(() => globalThis.tarnwick.status());
}

export function find(page, objectPath) {
  return page.evaluate((p) => globalThis.tarnwick.find(p), objectPath);
}

// Polls the status until `predicate` holds (the game reacts on its next frames).
export async function waitForStatus(page, predicate, what, timeout = 10000) {
  const until = Date.now() + timeout;
  let last = null;
  while (Date.now() < until) {
    last = await status(page);
    if (predicate(last)) {
      return last;
    }
    await page.waitForTimeout(20);
  }
  throw new Error(`timed out waiting for ${what}; last status ${JSON.stringify(last)}`);
}

// Lets a few animation frames pass.
export function frames(page, count = 3) {
  return page.evaluate(
    (n) => new Promise((resolve) => {
      const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
      step(n);
    }),
    count,
  );
}

// The engine's log lines arrive as console messages with their level in front.
export const errorsIn = (lines) => lines.filter((line) => line.includes("[Error]") || line.startsWith("[pageerror]"));
