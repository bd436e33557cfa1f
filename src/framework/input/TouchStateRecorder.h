#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/input/TouchInputSystemRecorder.h"
#include "framework/input/TouchInputSystemSO.h"

#include <cstdint>
#include <utility>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Records the samples a touch input system takes into a recorder, or replays a recorder's
// samples into the system, once per frame in LateUpdate: after every Update, so after the touch
// driver has ticked the system with the frame's live sample.
//
// Recording writes the system's FrameState each frame while `recording` is on. Replaying reads
// the next sample (looping over the store) while `reading` is on and ticks the system with it,
// which raises the touch events as a live sample would, in addition to that frame's live sample.
// A disabled system ignores replayed samples as it ignores live ones.
//
// When the component is created (Awake) a replaying one rewinds the recorder and a recording one
// empties it. Without a system or a recorder set it does nothing and says so once in the debug log.
class TouchStateRecorder final : public Engine::Component {
public:
    enum class Mode : std::int32_t {
        RECORDING = 0,
        READING = 1,
    };

    // Recording runs only for a component in RECORDING mode, replay only in READING mode.
    void SetRecordingActive(bool status);
    void SetReadingActive(bool status);

    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }
    bool IsRecording() const { return recording; }
    bool IsReading() const { return reading; }

    const Engine::Ref<TouchInputSystemSO>& GetTouchInputSystem() const { return touchInputSystem; }
    void SetTouchInputSystem(Engine::Ref<TouchInputSystemSO> system) { touchInputSystem = std::move(system); }
    const Engine::Ref<TouchInputSystemRecorder>& GetTouchInputSystemRecorder() const { return touchInputSystemRecorder; }
    void SetTouchInputSystemRecorder(Engine::Ref<TouchInputSystemRecorder> recorder)
    {
        touchInputSystemRecorder = std::move(recorder);
    }

    // Registers the enumeration "TouchStateRecorder.Mode" and the component "TouchStateRecorder"
    // with its fields "mode", "touchInputSystem", "touchInputSystemRecorder", "recording" and
    // "reading" and the methods "SetRecordingActive" and "SetReadingActive".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // True when both references are set; otherwise reports it once.
    bool HasReferences();

    Mode mode = Mode::RECORDING;
    Engine::Ref<TouchInputSystemSO> touchInputSystem;
    Engine::Ref<TouchInputSystemRecorder> touchInputSystemRecorder;
    bool recording = false;
    bool reading = false;
    bool _reportedMissingReference = false;
};

} // namespace Tarnwick::Framework
