// The gameplay screen on a portrait and a landscape phone in the browser: the board, the hand and
// the top bar lie on screen without overlapping, the landscape top bar is a column down the side
// and a finger plays a tile there; a screenshot of each (build/web/browser-tests/screen-WxH.png).
import { before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";

import { PHONE } from "./support/browser.mjs";
import { OUTPUT, errorsIn, find, frames, openGame, status } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo } from "./support/gameplay.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

const OBJECTS = ["Board", "Hand", "Canvas/Gameplay Window/Top Bar"];

// The objects' rectangles in the drawing buffer's pixels ([x, y, width, height] from the bottom left).
async function rectangles(page) {
  const found = {};
  for (const objectPath of OBJECTS) {
    const object = await find(page, objectPath);
    assert.ok(object?.active && Array.isArray(object.rect), `${objectPath} is on screen`);
    found[objectPath] = object.rect;
  }
  return found;
}

function overlap(a, b) {
  const across = Math.min(a[0] + a[2], b[0] + b[2]) - Math.max(a[0], b[0]);
  const up = Math.min(a[1] + a[3], b[1] + b[3]) - Math.max(a[1], b[1]);
  return across > 0.5 && up > 0.5;
}

for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
  const name = `${viewport.width}x${viewport.height}`;
  describe(`the gameplay screen on a ${name} phone`, () => {
    let server;
    let page;
    let console;

    phoneSession((opened) => ({ server, page, console } = opened), { ...PHONE, viewport });

    before(async () => {
      await openGame(page, server.url, "Gameplay");
      await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3);
      await frames(page, 5);
    });

    test("the board, the hand and the top bar lie on screen apart", async () => {
      const [width, height] = (await status(page)).screen;
      const found = await rectangles(page);
      for (const [objectPath, rect] of Object.entries(found)) {
        assert.ok(rect[0] >= -0.5 && rect[1] >= -0.5 && rect[0] + rect[2] <= width + 0.5 && rect[1] + rect[3] <= height + 0.5,
          `${objectPath} ${JSON.stringify(rect)} inside ${width} x ${height}`);
      }
      for (let i = 0; i < OBJECTS.length; ++i) {
        for (let j = i + 1; j < OBJECTS.length; ++j) {
          assert.ok(!overlap(found[OBJECTS[i]], found[OBJECTS[j]]), `${OBJECTS[i]} and ${OBJECTS[j]} overlap`);
        }
      }
      const bar = found["Canvas/Gameplay Window/Top Bar"];
      if (width > height) {
        assert.equal(bar[0], 0, "the landscape bar stands at the left edge");
        assert.equal(bar[3], height, "down the whole height");
      } else {
        assert.equal(bar[2], width, "the portrait bar spans the width");
      }
    });

    test("a finger places a tile, and the screen is kept as a picture", async () => {
      const touch = await Touch.on(page);
      await dragFirstTileTo(page, touch, SPOTS[0]);
      await page.waitForFunction(() => globalThis.tarnwick.find("Moves Value")?.text === "2", null, { timeout: 10000 });
      await mkdir(OUTPUT, { recursive: true });
      await frames(page, 30);
      await page.screenshot({ path: path.join(OUTPUT, `screen-${name}.png`) });
      assert.deepEqual(errorsIn(console), []);
    });
  });
}
