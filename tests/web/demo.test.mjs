// The web build on a phone, against the demo scene: first frame, touch and mouse on its buttons,
// the stored counter across a reload, the board kept on screen when the phone turns, and a
// screenshot (build/web/browser-tests/demo-phone.png).
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";

import { OUTPUT, errorsIn, find, frames, openGame, status, waitForGame, waitForStatus } from "./support/game.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

const BOARD_CORNERS = ["Board/Tile 0,0", "Board/Tile 4,0", "Board/Tile 0,4", "Board/Tile 4,4"];

async function expectBoardOnScreen(page) {
  const viewport = page.viewportSize();
  for (const tile of BOARD_CORNERS) {
    const { client } = await find(page, tile);
    assert.ok(client.x > 0 && client.x < viewport.width && client.y > 0 && client.y < viewport.height,
      `${tile} at ${JSON.stringify(client)} is off a ${viewport.width} x ${viewport.height} screen`);
  }
}

async function centreOf(page, objectPath) {
  const object = await find(page, objectPath);
  assert.ok(object, `${objectPath} exists`);
  return object.client;
}

describe("the demo scene on a phone", () => {
  let server;
  let page;
  let console;
  let touch;

  phoneSession((opened) => ({ server, page, console } = opened));

  test("loads and draws its first frame at the phone's full resolution", async (t) => {
    const first = await openGame(page, server.url, "Demo");
    assert.deepEqual(first.screen, [390 * 3, 844 * 3]);
    assert.equal(first.pixelRatio, 3);
    assert.equal(first.activeScene, "Demo");
    assert.ok(first.frame >= 1);
    const firstFrameMs = await page.evaluate(() => globalThis.tarnwick.firstFrameMs);
    t.diagnostic(`first frame drawn ${firstFrameMs.toFixed(0)} ms after the page began loading`);
    await expectBoardOnScreen(page);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("canvas")).touchAction), "none");
    assert.equal(await page.evaluate(() => document.getElementById("overlay").className), "hidden");
    touch = await Touch.on(page);
  });

  test("a touch tap on Play counts the press, stores it, vibrates and shows it", async () => {
    await touch.tap(await centreOf(page, "Canvas/Button Bar/Play Button"));
    const pressed = await waitForStatus(page, (s) => s.store.DemoPlayCount === 1, "the stored play count");
    assert.equal((await find(page, "Subtitle")).text, "Play was pressed");
    assert.deepEqual(await page.evaluate(() => window.vibrations), [30]);
    const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("tarnwick.progress")));
    assert.deepEqual(stored.values.DemoPlayCount, { int: 1 });
    assert.ok(pressed.frame > 1);
  });

  test("a drag off a button and a second finger press nothing", async () => {
    const hint = await centreOf(page, "Canvas/Button Bar/Hint Button");
    await touch.drag(hint, { x: hint.x, y: hint.y - 300 }, 8, page);
    await frames(page);

    // One finger on the board holds the pointer; a second one tapping Undo is not a press.
    const board = await centreOf(page, "Board/Tile 2,2");
    const undo = await centreOf(page, "Canvas/Button Bar/Undo Button");
    await touch.send("touchStart", [{ ...board, id: 1 }]);
    await touch.send("touchStart", [{ ...board, id: 1 }, { ...undo, id: 2 }]);
    await frames(page);
    await touch.send("touchMove", [{ ...board, id: 1 }]);
    await touch.send("touchEnd", []);
    await frames(page);

    assert.equal((await find(page, "Subtitle")).text, "Play was pressed");
    assert.equal((await status(page)).store.DemoPlayCount, 1);
  });

  test("the mouse presses buttons too", async () => {
    const hint = await centreOf(page, "Canvas/Button Bar/Hint Button");
    await page.mouse.click(hint.x, hint.y);
    await waitForStatus(page, () => true, "a frame");
    await page.waitForFunction(() => globalThis.tarnwick.find("Subtitle").text === "Hint was pressed");
  });

  test("the stored count survives a reload and goes on from there", async () => {
    await page.reload();
    const reloaded = await waitForGame(page);
    assert.equal(reloaded.store.DemoPlayCount, 1);
    await touch.tap(await centreOf(page, "Canvas/Button Bar/Play Button"));
    await waitForStatus(page, (s) => s.store.DemoPlayCount === 2, "the play count after the reload");
  });

  test("a screenshot of the phone's screen", async () => {
    await mkdir(OUTPUT, { recursive: true });
    await frames(page, 30); // the press's burst and punch settle
    await page.screenshot({ path: path.join(OUTPUT, "demo-phone.png") });
  });

  test("turning the phone to landscape keeps the whole board on screen", async () => {
    await page.setViewportSize({ width: 844, height: 390 });
    await waitForStatus(page, (s) => s.screen[0] === 844 * 3 && s.screen[1] === 390 * 3, "the landscape canvas");
    await frames(page);
    await expectBoardOnScreen(page);
    await page.screenshot({ path: path.join(OUTPUT, "demo-phone-landscape.png") });
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
