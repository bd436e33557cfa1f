// Sound in the web build: browsers let a page start sound only from the player's own gesture, so
// the game creates no audio context until the first touch or click, and then its mixer feeds the
// page's audio. Checked by watching the page's AudioContext and script processors.
import { before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { errorsIn, frames, openGame } from "./support/game.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";
import { audioState, watchAudio } from "./support/audio.mjs";

describe("sound in the browser", () => {
  let server;
  let page;
  let console;

  phoneSession((opened) => ({ server, page, console } = opened));

  before(async () => {
    await page.context().addInitScript(watchAudio);
  });

  test("makes no audio context before the player's first gesture", async () => {
    await openGame(page, server.url, "Demo");
    await frames(page, 30);
    const box = await page.locator("#canvas").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2); // hovering is no gesture
    await frames(page, 5);
    assert.deepEqual(await audioState(page), { contexts: [], blocks: 0 });
  });

  test("the first touch starts the page's audio, fed by the game's mixer", async () => {
    const touch = await Touch.on(page);
    const box = await page.locator("#canvas").boundingBox();
    await touch.tap({ x: box.x + box.width / 2, y: box.y + box.height * 0.05 });
    await page.waitForFunction(
      () => window.audioContexts.length === 1 && window.audioContexts[0].state === "running" && window.audioBlocks > 2,
      null,
      { timeout: 10000 },
    );
    await touch.tap({ x: box.x + box.width / 2, y: box.y + box.height * 0.05 });
    await frames(page, 5);
    assert.equal((await audioState(page)).contexts.length, 1, "later touches make no second context");
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
