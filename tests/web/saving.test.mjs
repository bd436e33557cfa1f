// Saving progress in the browser when the page's local storage refuses every write (its quota is
// full): winning level 1 keeps the won level in play, shows the player one line saying it could
// not be saved, logs the browser's reason, and the game goes on.
import { describe, test } from "node:test";
import assert from "node:assert/strict";

import { errorsIn, find, openGame, waitForStatus } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo } from "./support/gameplay.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

describe("the game when local storage is full", () => {
  let server;
  let page;
  let console;

  phoneSession((opened) => ({ server, page, console } = opened));

  test("a won level that cannot be saved is shown as such and the game goes on", async () => {
    await openGame(page, server.url, "Gameplay");
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3);
    assert.equal((await find(page, "Save Failure Message"))?.active, false);
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("the quota has been exceeded", "QuotaExceededError");
      };
    });

    const touch = await Touch.on(page);
    for (const spot of SPOTS) {
      await dragFirstTileTo(page, touch, spot);
    }
    await waitForStatus(page, (s) => s.store.LEVEL === 2, "level 2 kept in play after the win", 20000);
    await page.waitForFunction(() => globalThis.tarnwick.find("Level Complete Panel")?.active === true);
    await page.waitForFunction(() => globalThis.tarnwick.find("Save Failure Message")?.active === true);
    assert.equal((await find(page, "Save Failure Message")).text, "Progress could not be saved");
    assert.equal(await page.evaluate(() => localStorage.getItem("tarnwick.progress")), null);
    assert.ok(console.some((line) => line.includes("[Warning] progress could not be saved") && line.includes("quota")),
      `the reason is logged: ${console.join("\n")}`);
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
