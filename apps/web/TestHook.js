// The page's read-only status hook, for tests that drive the game from outside (tests/web/).
// Linked after the module's code (--post-js), so it reaches the module's exports; nothing here
// changes the game.
//
//   tarnwick.ready         true once the first frame is drawn
//   tarnwick.firstFrameMs  when that was, in milliseconds since the page began loading
//   tarnwick.status()      {frame, time, screen: [w, h], scenes, activeScene, store, drawn, pixelRatio}
//   tarnwick.find(path)    an object by path or name (see RuntimeStatus), with `client`: where it
//                          shows in CSS pixels from the page's top left, ready for touch events;
//                          null when there is no such object
//   tarnwick.screenPoint([x, y, z])  where the main camera shows a world point: {screen, client},
//                          or null
//   tarnwick.releasePoint([x, y, z])  where a finger lets go for the tile it carries to land with
//                          its origin on that board point: {screen, client}, or null
//   tarnwick.hint()        the hint (see WebGame::HintStatus), the pulsing tile with `client`;
//                          null when the scene has none
(function () {
  const readJson = (text) => (text ? JSON.parse(text) : null);
  const call = (name, types, args) => readJson(Module.ccall(name, "string", types, args));
  const toClient = (screen) => {
    const canvas = document.getElementById("canvas");
    const rect = canvas.getBoundingClientRect();
    return {
      x: rect.left + (screen[0] * rect.width) / canvas.width,
      y: rect.top + ((canvas.height - screen[1]) * rect.height) / canvas.height,
    };
  };
  const hook = {
    ready: false,
    firstFrameMs: null,
    status: () => (hook.ready ? call("tarnwick_status", [], []) : null),
    find: (path) => {
      if (!hook.ready) {
        return null;
      }
      const object = call("tarnwick_describe_object", ["string"], [String(path)]);
      if (object && Array.isArray(object.screen)) {
        object.client = toClient(object.screen);
      }
      return object;
    },
    screenPoint: (world) => {
      if (!hook.ready) {
        return null;
      }
      const screen = call("tarnwick_screen_point", ["number", "number", "number"], world.map(Number));
      return screen ? { screen, client: toClient(screen) } : null;
    },
    releasePoint: (board) => {
      if (!hook.ready) {
        return null;
      }
      const screen = call("tarnwick_release_point", ["number", "number", "number"], board.map(Number));
      return screen ? { screen, client: toClient(screen) } : null;
    },
    hint: () => {
      if (!hook.ready) {
        return null;
      }
      const hint = call("tarnwick_hint", [], []);
      if (hint && hint.tile && Array.isArray(hint.tile.screen)) {
        hint.tile.client = toClient(hint.tile.screen);
      }
      return hint;
    },
  };
  const pageOnFirstFrame = Module.onFirstFrame;
  Module.onFirstFrame = () => {
    hook.firstFrameMs = performance.now();
    hook.ready = true;
    if (typeof pageOnFirstFrame === "function") {
      pageOnFirstFrame();
    }
  };
  Object.defineProperty(globalThis, "tarnwick", { value: hook, writable: false });
})();
