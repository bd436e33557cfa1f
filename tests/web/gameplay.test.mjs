// The game itself in a phone's browser: level 1 from a fresh store, a hand tile dragged onto the
// board with a finger, the move it spends, the stored level kept across a reload, and a
// screenshot (build/web/browser-tests/gameplay-phone.png).
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";

import { OUTPUT, errorsIn, find, frames, openGame, waitForGame, waitForStatus } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo } from "./support/gameplay.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

async function movesShown(page) {
  return (await find(page, "Moves Value"))?.text;
}

describe("the game on a phone", () => {
  let server;
  let page;
  let console;
  let touch;

  phoneSession((opened) => ({ server, page, console } = opened));

  test("opens level 1 of a fresh store", async (t) => {
    const first = await openGame(page, server.url, "Gameplay");
    const firstFrameMs = await page.evaluate(() => globalThis.tarnwick.firstFrameMs);
    t.diagnostic(`first frame drawn ${firstFrameMs.toFixed(0)} ms after the page began loading`);
    assert.equal(first.activeScene, "Gameplay");
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3);
    assert.equal(await movesShown(page), "3");
    touch = await Touch.on(page);
  });

  test("a finger drags a hand tile onto the board: it is placed and a move is spent", async () => {
    await dragFirstTileTo(page, touch, SPOTS[0]);
    await page.waitForFunction(() => globalThis.tarnwick.find("Moves Value")?.text === "2", null, { timeout: 10000 });
  });

  test("a screenshot of the phone's screen after the placement", async () => {
    await mkdir(OUTPUT, { recursive: true });
    await frames(page, 30);
    await page.screenshot({ path: path.join(OUTPUT, "gameplay-phone.png") });
  });

  test("filling the row wins level 1, and level 2 is kept across a reload", async () => {
    await dragFirstTileTo(page, touch, SPOTS[1]);
    await dragFirstTileTo(page, touch, SPOTS[2]);
    await waitForStatus(page, (s) => s.store.LEVEL === 2, "level 2 stored after the win", 20000);
    await page.waitForFunction(() => globalThis.tarnwick.find("Level Complete Panel")?.active === true);
    const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("tarnwick.progress")));
    assert.deepEqual(stored.values.LEVEL, { int: 2 });

    await page.reload();
    const reloaded = await waitForGame(page);
    assert.equal(reloaded.store.LEVEL, 2);
    // Level 2 deals two pairs and gives two moves.
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 2);
    assert.equal(await movesShown(page), "2");
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
