// The first steps in a phone's browser: on a fresh store level 1 shows the finger dragging a hand
// tile; a real touch drag that places a tile takes it away, and it stays away after a reload.
import { describe, test } from "node:test";
import assert from "node:assert/strict";

import { errorsIn, find, frames, openGame, waitForGame, waitForStatus } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo } from "./support/gameplay.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

const fingerShown = () => globalThis.tarnwick.find("First Steps Finger")?.active === true;

describe("the first steps on a phone", () => {
  let server;
  let page;
  let console;
  let touch;

  phoneSession((opened) => ({ server, page, console } = opened));

  test("level 1 of a fresh store shows the finger", async () => {
    await openGame(page, server.url, "Gameplay");
    await page.waitForFunction(fingerShown, null, { timeout: 10000 });
    touch = await Touch.on(page);
  });

  test("the finger takes no touch: a drag under it places the tile, and the finger goes", async () => {
    await dragFirstTileTo(page, touch, SPOTS[0]);
    await page.waitForFunction(() => globalThis.tarnwick.find("Moves Value")?.text === "2", null, { timeout: 10000 });
    await waitForStatus(page, (s) => s.store.TUTORIAL === 1, "the drag step stored as seen");
    assert.equal(await page.evaluate(fingerShown), false);
  });

  test("after a reload the finger is not shown again", async () => {
    await page.reload();
    await waitForGame(page);
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3);
    await frames(page, 60);
    assert.equal(await page.evaluate(fingerShown), false);
    assert.equal((await find(page, "First Steps Finger"))?.active, false);
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
