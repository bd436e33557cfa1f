// Playing the gameplay scene in the page with a finger.
import assert from "node:assert/strict";

import { find } from "./game.mjs";

// Level 1: a row of three spots between two terminals, three single blocks in hand, three moves.
// The first board spot is cell (1, 0); the scene lifts a dragged tile one unit up the board
// (its drag offset), so the finger is let go one unit below the cell.
export const SPOTS = ["spot (1,0 - 1)", "spot (2,0 - 2)", "spot (3,0 - 3)"];
const DRAG_OFFSET = [0, 0, 1];

// Drags the tile in the hand's first spot onto the board spot with a finger in `steps` moves a
// frame apart, and waits until the hand holds one tile fewer.
export async function dragFirstTileTo(page, touch, spotName, steps = 10) {
  const hand = await find(page, "Hand");
  const tile = await find(page, `Hand/${hand.children[0]}`);
  const spot = await find(page, spotName);
  assert.ok(tile?.client && spot, `the hand tile and ${spotName} are on screen`);
  const target = spot.position.map((value, axis) => value - DRAG_OFFSET[axis]);
  const drop = await page.evaluate((world) => globalThis.tarnwick.screenPoint(world), target);
  await touch.drag(tile.client, drop.client, steps, page);
  await page.waitForFunction((left) => globalThis.tarnwick.find("Hand").children.length === left,
    hand.children.length - 1, { timeout: 10000 });
}
