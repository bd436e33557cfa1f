// Playing the gameplay scene in the page with a finger.
import assert from "node:assert/strict";

import { find } from "./game.mjs";

// Level 1: a row of three spots between two terminals, three single blocks in hand, three moves.
// The first board spot is cell (1, 0). The scene carries a dragged tile above and ahead of the
// finger, and the tile lands where it is seen: the page's hook tells where to let go for that.
export const SPOTS = ["spot (1,0 - 1)", "spot (2,0 - 2)", "spot (3,0 - 3)"];

// Drags the tile in the hand's first spot onto the board spot with a finger in `steps` moves a
// frame apart, and waits until the hand holds one tile fewer.
export async function dragFirstTileTo(page, touch, spotName, steps = 10) {
  const hand = await find(page, "Hand");
  const { tile, drop } = await releaseOver(page, spotName);
  await touch.drag(tile.client, drop.client, steps, page);
  await page.waitForFunction((left) => globalThis.tarnwick.find("Hand").children.length === left,
    hand.children.length - 1, { timeout: 10000 });
}

// The hand's first tile and where a finger lets go for it to land on the board spot.
export async function releaseOver(page, spotName) {
  const hand = await find(page, "Hand");
  const tile = await find(page, `Hand/${hand.children[0]}`);
  const spot = await find(page, spotName);
  assert.ok(tile?.client && spot, `the hand tile and ${spotName} are on screen`);
  const drop = await page.evaluate((board) => globalThis.tarnwick.releasePoint(board), spot.position);
  assert.ok(drop?.client, `a release point for ${spotName}`);
  return { tile, drop };
}
