// The Hint button on a phone: it shows the next placement of a winning line (the hand tile
// pulses, the taps to turn it read "xN", the landing cells glow); a finger that makes the shown
// placement places the tile there, and pressing Hint a second time makes it for the player.
import { before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { errorsIn, find, frames, openGame } from "./support/game.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

// A hand-made level past the first steps whose first hinted placement turns its tile and makes
// no match, so the placed blocks stay on the board to be seen.
const LEVEL = 8;

const movesShown = async (page) => Number((await find(page, "Moves Value"))?.text);
const hintShown = (page) => page.evaluate(() => globalThis.tarnwick.hint());

// The board's objects as "name@x,z" entries, positions rounded to the cell.
async function boardEntries(page) {
  const board = await find(page, "Board");
  return board.children.map((name, index) => {
    const [x, , z] = board.childPositions[index];
    return `${name}@${Math.round(x * 100) / 100},${Math.round(z * 100) / 100}`;
  });
}

// What the placement added to the board: entries of `after` not in `before`, one for one.
function added(before, after) {
  const left = [...before];
  return after.filter((entry) => {
    const index = left.indexOf(entry);
    if (index >= 0) {
      left.splice(index, 1);
      return false;
    }
    return true;
  });
}

const at = (point) => `@${Math.round(point[0] * 100) / 100},${Math.round(point[2] * 100) / 100}`;

describe("the hint on a phone", () => {
  let server;
  let page;
  let console;
  let touch;

  phoneSession((opened) => ({ server, page, console } = opened));

  before(async () => {
    // Every load of the page plays the chosen level.
    await page.addInitScript((level) => {
      localStorage.setItem("tarnwick.progress", JSON.stringify({ values: { LEVEL: { int: level } }, version: 1 }));
    }, LEVEL);
    touch = await Touch.on(page);
  });

  async function openLevel() {
    await openGame(page, server.url, "Gameplay");
    await page.waitForFunction(() => (globalThis.tarnwick.find("Hand")?.children.length ?? 0) > 0);
  }

  async function pressHint() {
    const button = await find(page, "Hint Button");
    assert.ok(button?.active && button.client, "the Hint button is on screen");
    await touch.tap(button.client);
  }

  async function awaitHint() {
    await page.waitForFunction(() => globalThis.tarnwick.hint()?.shown === true, null, { timeout: 10000 });
    return hintShown(page);
  }

  async function awaitMoves(moves) {
    await page.waitForFunction((left) => Number(globalThis.tarnwick.find("Moves Value")?.text) === left, moves,
      { timeout: 10000 });
  }

  test("the shown placement, made by a finger, puts the tile on the hinted cells", async () => {
    await openLevel();
    const moves = await movesShown(page);
    const board = await boardEntries(page);
    await pressHint();
    const hint = await awaitHint();
    assert.ok(hint.placement.taps > 0, `the level's first hint turns its tile: ${JSON.stringify(hint)}`);
    assert.equal((await find(page, "Hint Turns"))?.text, `x${hint.placement.taps}`, "the taps are shown");

    for (let tap = 0; tap < hint.placement.taps; tap += 1) {
      await touch.tap(hint.tile.client);
      await frames(page, 10); // a quarter turn takes 0.1 s
    }
    assert.equal((await hintShown(page)).placement.taps, 0, "once turned, no more taps are shown");
    const drop = await page.evaluate((point) => globalThis.tarnwick.releasePoint(point), hint.landing);
    await touch.drag(hint.tile.client, drop.client, 10, page);
    await awaitMoves(moves - 1);
    const placed = added(board, await boardEntries(page));
    assert.ok(placed.some((entry) => entry.endsWith(at(hint.landing))),
      `a block landed on the hinted cell ${at(hint.landing)}: ${placed.join(" ")}`);
    assert.equal((await hintShown(page)).shown, false, "the hint is gone once the tile is placed");
  });

  test("pressing Hint again makes the shown placement for the player", async () => {
    await openLevel();
    const moves = await movesShown(page);
    const board = await boardEntries(page);
    await pressHint();
    const hint = await awaitHint();
    await frames(page, 5);
    await pressHint();
    await awaitMoves(moves - 1);
    const placed = added(board, await boardEntries(page));
    assert.ok(placed.some((entry) => entry.endsWith(at(hint.landing))),
      `a block landed on the hinted cell ${at(hint.landing)}: ${placed.join(" ")}`);
    assert.equal((await hintShown(page)).shown, false, "the hint is gone once the tile is placed");
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
