// A touch that the platform takes away mid-drag (touchcancel: an incoming call, a system gesture;
// the window losing the focus) puts the carried tile back: no move is spent, the hand and the
// board stay as they were, and the next drag still places. Leaves a screenshot of the carried
// tile (build/web/browser-tests/carried-tile.png).
import { before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";

import { OUTPUT, errorsIn, find, frames, openGame } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo, releaseOver } from "./support/gameplay.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

// What a placement would change: the moves shown, where the hand's tiles stand (in no particular
// order: a tile put back rejoins the hand last) and the board's objects.
async function play(page) {
  const hand = await find(page, "Hand");
  const board = await find(page, "Board");
  const tiles = hand.childPositions.map((p) => p.map((v) => Math.round(v * 100) / 100).join(" ")).sort();
  return { moves: (await find(page, "Moves Value"))?.text, hand: tiles, board: board.children };
}

describe("a cancelled touch on a phone", () => {
  let server;
  let page;
  let console;
  let touch;

  phoneSession((opened) => ({ server, page, console } = opened));

  before(async () => {
    await openGame(page, server.url, "Gameplay");
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3);
    touch = await Touch.on(page);
  });

  // Each ends the carried touch; the window losing the focus is then followed by the finger's own
  // late lift, which must not drop anything either (after a touchcancel there is no such lift).
  const cancellations = [
    ["touchcancel", () => touch.cancel()],
    ["the window losing the focus", async () => {
      await page.evaluate(() => window.dispatchEvent(new Event("blur")));
      await frames(page, 2);
      await touch.send("touchEnd", []);
    }],
  ];
  for (const [name, cancel] of cancellations) {
    test(`${name} over a board spot puts the tile back and spends nothing`, async () => {
      const before = await play(page);
      const { tile, drop } = await releaseOver(page, SPOTS[0]);
      await touch.carry(tile.client, drop.client, 10, page);
      await frames(page, 5);
      if (name === "touchcancel") {
        // The carried tile over the spot it would land on, the landing preview showing through it.
        await mkdir(OUTPUT, { recursive: true });
        await page.screenshot({ path: path.join(OUTPUT, "carried-tile.png") });
      }
      await cancel();
      await frames(page, 40); // the trip back to the hand takes about 0.2 s
      assert.deepEqual(await play(page), before, "the tile is back at its hand spot and nothing was spent");
    });
  }

  test("a normal drag after them still places and spends a move", async () => {
    await dragFirstTileTo(page, touch, SPOTS[0]);
    await page.waitForFunction(() => globalThis.tarnwick.find("Moves Value")?.text === "2", null, { timeout: 10000 });
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
