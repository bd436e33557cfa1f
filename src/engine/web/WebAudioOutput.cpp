#include "engine/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <span>

namespace Tarnwick::Engine {

// The page's side calls back through these two (exported, so the JavaScript below reaches them).
extern "C" {
EMSCRIPTEN_KEEPALIVE void tarnwick_web_audio_state(WebAudioOutput* output, int running, int sampleRate)
{
    output->OnContextState(running != 0, sampleRate);
}

EMSCRIPTEN_KEEPALIVE const float* tarnwick_web_audio_render(WebAudioOutput* output, int frames)
{
    return output->Render(frames);
}
}

namespace {

// Waits for the player's first gesture on the page. Its handler runs inside the gesture, where a
// browser lets a page start sound: it creates the audio context (at the mixer's usual rate where
// the browser allows choosing it) and a script processor that copies mixed blocks out of the
// module's memory, and reports each change of the context's state (running or not) with its
// rate. Later gestures only resume a suspended context. Pointer and touch ends are the gestures
// phones count (a touch start is not).
EM_JS(void, tarnwick_web_audio_listen, (WebAudioOutput * output, int blockFrames, int sampleRate), {
    if (typeof window === "undefined" || typeof window.addEventListener !== "function") {
        return;
    }
    const events = [ "pointerdown", "pointerup", "touchend", "mousedown", "keydown" ];
    const state = {context : null, processor : null, events : events, unlock : null};
    const report = () => {
        if (state.context !== null) {
            _tarnwick_web_audio_state(output, state.context.state === "running" ? 1 : 0, state.context.sampleRate | 0);
        }
    };
    const start = () => {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
            return;
        }
        let context;
        try {
            context = new Context({sampleRate : sampleRate});
        } catch (error) {
            context = new Context();
        }
        const processor = context.createScriptProcessor(blockFrames, 0, 2);
        processor.onaudioprocess = (event) => {
            const out = event.outputBuffer;
            const left = out.getChannelData(0);
            const right = out.getChannelData(1);
            const frames = Math.min(out.length, blockFrames);
            const first = _tarnwick_web_audio_render(output, frames) >> 2;
            for (let i = 0; i < frames; ++i) {
                left[i] = HEAPF32[first + 2 * i];
                right[i] = HEAPF32[first + 2 * i + 1];
            }
        };
        processor.connect(context.destination);
        state.context = context;
        state.processor = processor;
        context.onstatechange = report;
        report();
    };
    state.unlock = () => {
        try {
            if (state.context === null) {
                start();
            }
            if (state.context !== null && state.context.state !== "running") {
                const warn = (error) => console.warn("[Warning] the sound did not resume: " + error);
                state.context.resume().then(report, warn);
            }
        } catch (error) {
            console.warn("[Warning] the game plays without sound: " + error);
        }
    };
    for (const type of events) {
        window.addEventListener(type, state.unlock, {capture : true, passive : true});
    }
    Module.tarnwickAudio = Module.tarnwickAudio || new Map();
    Module.tarnwickAudio.set(output, state);
});

// Stops listening and closes the context, so nothing calls into the output once it is gone.
EM_JS(void, tarnwick_web_audio_close, (WebAudioOutput * output), {
    const state = Module.tarnwickAudio ? Module.tarnwickAudio.get(output) : undefined;
    if (state === undefined) {
        return;
    }
    Module.tarnwickAudio.delete(output);
    if (typeof window !== "undefined") {
        for (const type of state.events) {
            window.removeEventListener(type, state.unlock, {capture : true});
        }
    }
    if (state.processor !== null) {
        state.processor.onaudioprocess = null;
        state.processor.disconnect();
    }
    if (state.context !== null) {
        state.context.onstatechange = null;
        state.context.close();
    }
    // A resume still under way reports to nobody.
    state.context = null;
    state.processor = null;
});

} // namespace

WebAudioOutput::WebAudioOutput()
{
    tarnwick_web_audio_listen(this, blockFrames, defaultSampleRate);
}

WebAudioOutput::~WebAudioOutput()
{
    tarnwick_web_audio_close(this);
}

void WebAudioOutput::OnContextState(bool running, int sampleRate)
{
    if (running && !_running && sampleRate > 0) {
        Mixer().SetSampleRate(sampleRate);
    }
    if (!running) {
        Mixer().StopAll();
    }
    _running = running;
}

const float* WebAudioOutput::Render(int frames)
{
    const auto count = static_cast<std::size_t>(std::clamp(frames, 0, blockFrames));
    Mixer().Mix(std::span<float>(_block.data(), count * 2));
    return _block.data();
}

} // namespace Tarnwick::Engine
