#pragma once

#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/input/PointerScript.h"
#include "engine/platform/PlatformBackend.h"

#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

// A platform without a window: a virtual clock that moves by a fixed step each frame, a scripted
// primary pointer and a settable screen size. Tests write "press at (x, y) in frame 3, move to
// ... in frame 5, release in frame 9" and run frames; frames are counted from 1 as the backend
// begins them. Steps scripted in one frame reach the engine's Pointer together, which shows them
// one frame each: a press and a release in frame 3 are a press in frame 3 and a release in 4. It also has a settable language and records the vibration patterns asked for.
class HeadlessBackend final : public PlatformBackend {
public:
    explicit HeadlessBackend(glm::ivec2 screenSize = {1080, 1920}, double frameSeconds = 1.0 / 60.0);

    void SetScreenSize(glm::ivec2 size) { _screenSize = size; }
    // The virtual time one frame takes; a target frame rate set by the game overrides it.
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }

    // Pointer script, in pixels with the origin at the bottom left.
    void PressAt(int frame, glm::vec2 position);
    void MoveTo(int frame, glm::vec2 position);
    void ReleaseAt(int frame);
    // The platform takes the touch away (a system gesture, the window losing focus).
    void CancelAt(int frame);
    // The mouse wheel turns by `steps` (see PointerSample).
    void WheelAt(int frame, glm::vec2 steps);
    // Replaces the pointer script with one read from content or a file (see PointerScript).
    void SetScript(PointerScript script) { _script = std::move(script); }
    // Ends the run at the start of `frame` (as the player closing the window would).
    void QuitAt(int frame) { _quitFrame = frame; }

    // The frame the next BeginFrame begins.
    int NextFrame() const { return _frame + 1; }

    FrameInput BeginFrame(int targetFrameRate) override;

    // Records the pattern instead of vibrating.
    void VibratePattern(std::span<const int> pattern) override;
    // Every pattern asked for, in order.
    const std::vector<std::vector<int>>& VibrationPatterns() const { return _vibrationPatterns; }
    void ClearVibrationPatterns() { _vibrationPatterns.clear(); }

    // The language code the platform reports; none (empty) unless set, whatever the machine's.
    std::string LanguageCode() const override { return _languageCode; }
    void SetLanguageCode(std::string code) { _languageCode = std::move(code); }

    // The sound output: it records what played and advances by each frame's virtual time, so
    // nothing is heard and a voice stays busy as long as its sound lasts.
    AudioOutput* GetAudioOutput() override { return &_audio; }
    HeadlessAudioOutput& Audio() { return _audio; }

private:
    glm::ivec2 _screenSize;
    double _frameSeconds;
    int _frame = 0;
    int _quitFrame = -1;
    PointerScript _script;
    std::vector<std::vector<int>> _vibrationPatterns;
    std::string _languageCode;
    HeadlessAudioOutput _audio;
};

} // namespace Tarnwick::Engine
