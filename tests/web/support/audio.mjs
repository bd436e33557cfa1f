// Watching the page's sound: the audio contexts it makes and the blocks its script processors
// render, to tell whether the game has started the page's audio.

// Records every audio context the page makes and counts the blocks its script processors render.
export function watchAudio() {
  const contexts = [];
  Object.defineProperty(window, "audioContexts", { value: contexts });
  window.audioBlocks = 0;
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...options) {
      super(...options);
      contexts.push(this);
    }
  };
  const createScriptProcessor = Original.prototype.createScriptProcessor;
  Original.prototype.createScriptProcessor = function (...options) {
    const node = createScriptProcessor.apply(this, options);
    node.addEventListener("audioprocess", () => {
      window.audioBlocks += 1;
    });
    return node;
  };
}

export const audioState = (page) =>
  page.evaluate(() => ({ contexts: window.audioContexts.map((c) => c.state), blocks: window.audioBlocks }));
