// Launches the system's Chromium through playwright-core (no browser download) and opens pages
// the way a phone would show them.
import { chromium } from "playwright-core";
import { accessSync, constants } from "node:fs";
import path from "node:path";

// CHROMIUM names the browser; otherwise the first `chromium` or `chromium-browser` on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const folder of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error("Chromium was not found on PATH: run scripts/install-deps, or set CHROMIUM to the browser");
}

// Headless, with nothing reaching out to the network (WebGL runs through SwiftShader, which
// Playwright turns on for headless Chromium).
export function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

// A portrait phone: 390 x 844 CSS pixels at 3 device pixels each, with touch.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A fresh context (its own local storage) and page that record the page's console lines and the
// browser's vibrate calls (phones vibrate; the headless browser only records them).
export async function openPhonePage(browser, options = PHONE) {
  const context = await browser.newContext(options);
  await context.addInitScript(() => {
    const calls = [];
    Object.defineProperty(window, "vibrations", { value: calls });
    navigator.vibrate = (pattern) => {
      calls.push(pattern);
      return true;
    };
  });
  const page = await context.newPage();
  const console = [];
  page.on("console", (message) => console.push(message.text()));
  page.on("pageerror", (error) => console.push(`[pageerror] ${error.message}`));
  return { context, page, console };
}
