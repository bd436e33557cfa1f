// The setting most browser tests share: the web build served, headless Chromium launched and one
// phone page opened before a group's first test, all closed after its last.
import { after, before } from "node:test";

import { serve } from "../../../apps/web/serve.mjs";
import { PHONE, launch, openPhonePage } from "./browser.mjs";
import { SITE } from "./game.mjs";

// Registers the group's first `before` and last `after`; `opened` receives { server, browser, page,
// console } once they are up, so the tests keep them in their own variables. `options` are the
// page's (a phone in portrait by default).
export function phoneSession(opened, options = PHONE) {
  let server;
  let browser;
  before(async () => {
    server = await serve(SITE);
    browser = await launch();
    const { page, console } = await openPhonePage(browser, options);
    opened({ server, browser, page, console });
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
}
