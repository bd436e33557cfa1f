#pragma once

#include "engine/audio/AudioOutput.h"

#include <vector>

namespace Tarnwick::Engine {

// Sound in the browser (web builds only): the mixer's output played through the page's Web
// Audio. Browsers let a page start sound only from the player's own gesture, so construction
// creates no audio context: it listens on the page for the first touch, click or key press, and
// that gesture's handler creates (or later resumes) the context, with a script processor that
// pulls blocks of mixed sound from Render. Only while the context runs is IsReady true; otherwise
// every play is refused with NotReady: nothing plays before the first gesture, and nothing asked
// for earlier bursts out then. A context the browser suspends (a phone call, a tab in the
// background) stops the playing sounds and is resumed by the next gesture.
//
// Pages without Web Audio (and node, which runs the tests) never become ready. One output per
// page at a time; single-threaded, like the page.
class WebAudioOutput final : public AudioOutput {
public:
    WebAudioOutput();
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;
    ~WebAudioOutput() override;

    bool IsReady() const override { return _running; }

    // The page's audio context started or stopped running, at `sampleRate`: while it runs the
    // mixer mixes at its rate and plays are taken; when it stops, the playing sounds stop.
    // Called by the page's side on every change of the context's state.
    void OnContextState(bool running, int sampleRate);
    // Mixes the next `frames` stereo frames (at most blockFrames) and returns them, interleaved;
    // the page copies them into its output. Called by the page's script processor.
    const float* Render(int frames);

    // Frames per block the page's script processor asks for: about 46 ms at 44.1 kHz, enough for
    // a frame of the game to run late without a gap in the sound.
    static constexpr int blockFrames = 2048;

private:
    std::vector<float> _block = std::vector<float>(blockFrames * 2);
    bool _running = false;
};

} // namespace Tarnwick::Engine
