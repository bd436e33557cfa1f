// What a player hears and feels in the gameplay scene on a phone's browser: no sound starts
// before the first touch, the first touch starts the page's audio, and a placement asks the
// browser to vibrate (the phone page records navigator.vibrate calls in window.vibrations).
import { before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { audioState, watchAudio } from "./support/audio.mjs";
import { errorsIn, frames, openGame } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo } from "./support/gameplay.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

// The light pulse of the pick-up and the medium one of the placement, as the haptics presets
// play them.
const PICK_UP = [10];
const PLACEMENT = [20];

describe("sound and vibration in the gameplay scene", () => {
  let server;
  let page;
  let console;

  phoneSession((opened) => ({ server, page, console } = opened));

  before(async () => {
    await page.context().addInitScript(watchAudio);
  });

  test("plays no sound before the player's first touch", async () => {
    await openGame(page, server.url, "Gameplay");
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3);
    await frames(page, 30);
    const box = await page.locator("#canvas").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2); // hovering is no gesture
    await frames(page, 5);
    assert.deepEqual(await audioState(page), { contexts: [], blocks: 0 });
    assert.deepEqual(await page.evaluate(() => window.vibrations), []);
  });

  test("a placement with a finger vibrates and starts the page's audio", async () => {
    const touch = await Touch.on(page);
    // Twenty moves a frame apart: longer than the pause the haptics service keeps between pulses.
    await dragFirstTileTo(page, touch, SPOTS[0], 20);
    await page.waitForFunction(() => window.vibrations.length >= 2, null, { timeout: 10000 });
    assert.deepEqual(await page.evaluate(() => window.vibrations), [PICK_UP, PLACEMENT]);
    await page.waitForFunction(
      () => window.audioContexts.length === 1 && window.audioContexts[0].state === "running" && window.audioBlocks > 2,
      null,
      { timeout: 10000 },
    );
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
