// The player's journey in a phone's browser, by touch: the page opens on the map, level 1 is
// played from it and won, the win panel shows the stars, and back on the map level 1 shows its
// stars and level 2 is the current level; the mouse wheel (or a trackpad's two-finger scroll)
// scrolls the path. Screenshots of the map and of the win panel
// (build/web/browser-tests/map-phone.png, win-panel-phone.png).
import { before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";

import { OUTPUT, errorsIn, find, frames, status, waitForGame, waitForStatus } from "./support/game.mjs";
import { SPOTS, dragFirstTileTo } from "./support/gameplay.mjs";
import { phoneSession } from "./support/session.mjs";
import { Touch } from "./support/touch.mjs";

async function tapObject(page, touch, name) {
  const object = await find(page, name);
  assert.ok(object?.active && object.client, `${name} is on screen`);
  await touch.tap(object.client);
}

const onScene = (page, scene) => waitForStatus(page, (s) => s.activeScene === scene, `the ${scene} scene`, 20000);

describe("the journey on a phone", () => {
  let server;
  let page;
  let console;
  let touch;

  phoneSession((opened) => ({ server, page, console } = opened));

  before(async () => {
    await mkdir(OUTPUT, { recursive: true });
  });

  test("the page opens on the map with level 1 current and level 2 locked", async () => {
    await page.goto(server.url);
    const first = await waitForGame(page);
    assert.equal(first.activeScene, "Map");
    touch = await Touch.on(page);
    const one = await find(page, "Map Node 1");
    const two = await find(page, "Map Node 2");
    assert.ok(one?.active && two?.active, "the first two levels are on the path");
    assert.ok(one.rect[2] > two.rect[2], "the current level's node is the highlighted, larger one");
    assert.equal((await find(page, "Canvas/Level Path/Map Node 1/Map Node Stars")).active, false, "no stars before a win");
  });

  test("a tap on level 1 plays it, and winning it shows the stars on the win panel", async () => {
    await tapObject(page, touch, "Map Node 1");
    await onScene(page, "Gameplay");
    await page.waitForFunction(() => globalThis.tarnwick.find("Hand")?.children.length === 3, null, { timeout: 20000 });
    for (const spot of SPOTS) {
      await dragFirstTileTo(page, touch, spot);
    }
    await page.waitForFunction(() => globalThis.tarnwick.find("Level Complete Panel")?.active === true, null,
      { timeout: 20000 });
    assert.equal((await find(page, "Moves Used")).text, "Moves used 3");
    assert.equal((await find(page, "Fewest Moves")).text, "Fewest moves 3");
    const stored = await waitForStatus(page, (s) => s.store.LEVEL === 2, "level 2 stored after the win");
    assert.equal(stored.store.LEVEL_RECORDS, "1:3:3");
    await frames(page, 30);
    await page.screenshot({ path: path.join(OUTPUT, "win-panel-phone.png") });
  });

  test("the win panel's Map button goes back to the map: level 1 has its stars, level 2 is current", async () => {
    await tapObject(page, touch, "Win Map Button");
    await onScene(page, "Map");
    await page.waitForFunction(() => globalThis.tarnwick.find("Map Node 2")?.active === true);
    const one = await find(page, "Map Node 1");
    const two = await find(page, "Map Node 2");
    const three = await find(page, "Map Node 3");
    assert.equal((await find(page, "Canvas/Level Path/Map Node 1/Map Node Stars")).active, true, "level 1 shows its stars");
    assert.ok(two.rect[2] > one.rect[2] && two.rect[2] > three.rect[2], "level 2 is the highlighted node");
    const { store } = await waitForStatus(page, (s) => s.store.REACHED === 2, "level 2 reached");
    assert.equal(store.LEVEL, 2);
    await frames(page, 30);
    await page.screenshot({ path: path.join(OUTPUT, "map-phone.png") });
  });

  test("the mouse wheel and a trackpad's small scrolls move the path and play nothing", async () => {
    const nodeY = async () => (await find(page, "Map Node 2")).client.y;
    const start = await nodeY();
    const node = await find(page, "Map Node 2");
    await page.mouse.move(node.client.x, node.client.y);
    // A notch towards the player goes down the path: level 2 rises on the screen. (How far a
    // notch goes in pixels depends on the page's pixel ratio, which the emulated phone scales.)
    await page.mouse.wheel(0, 100);
    await frames(page, 5);
    const down = await nodeY();
    assert.ok(down < start - 5, `one notch moved the path (level 2 from ${start} to ${down})`);
    for (let step = 0; step < 5; step += 1) {
      await page.mouse.wheel(0, -20);
    }
    await frames(page, 5);
    const back = await nodeY();
    assert.ok(Math.abs(back - start) < 2, `five small scrolls up came back (from ${start} to ${back})`);
    assert.equal((await status(page)).activeScene, "Map");
  });

  test("logged no errors", () => {
    assert.deepEqual(errorsIn(console), []);
  });
});
