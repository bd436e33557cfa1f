/*
 * Moves one sample per frame between a touch input system and a recorder. Awake prepares the
 * recorder's store according to the mode, the two setters switch the work on and off, and
 * LateUpdate then either writes or replays. Both references are checked again on every active
 * frame, as an asset can be unloaded after Awake.
 */
#include "framework/input/TouchStateRecorder.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

#include <memory>

namespace Tarnwick::Framework {

void TouchStateRecorder::SetRecordingActive(bool status)
{
    // The mode is tested at the time of the call: true in READING mode stores false, and a later
    // SetMode does not start the recording by itself.
    recording = status && mode == Mode::RECORDING;
}

void TouchStateRecorder::SetReadingActive(bool status)
{
    reading = status && mode == Mode::READING;
}

bool TouchStateRecorder::HasReferences()
{
    if (touchInputSystem && touchInputSystemRecorder) {
        return true;
    }
    if (!_reportedMissingReference) {
        _reportedMissingReference = true;
        // The message names one reference only: with both missing it names touchInputSystem, and
        // the missing recorder goes unmentioned.
        Engine::DebugLog::LogError("TouchStateRecorder on \"" + GetObjectName() + "\": " +
                                   (touchInputSystem ? "touchInputSystemRecorder" : "touchInputSystem") +
                                   " is not set (or its asset is unloaded), so nothing is recorded or replayed");
    }
    return false;
}

void TouchStateRecorder::Awake()
{
    if (!HasReferences()) {
        return;
    }
    if (mode == Mode::READING) {
        touchInputSystemRecorder->Reset();
    } else {
        touchInputSystemRecorder->Clear();
    }
}

void TouchStateRecorder::LateUpdate()
{
    // An idle component leaves here, before the references are looked at.
    if (!(mode == Mode::RECORDING && recording) && !reading) {
        return;
    }
    if (!HasReferences()) {
        return;
    }
    // Held for the frame, in case a touch handler unloads either asset meanwhile.
    const std::shared_ptr<TouchInputSystemSO> system = touchInputSystem.Lock();
    const std::shared_ptr<TouchInputSystemRecorder> recorder = touchInputSystemRecorder.Lock();
    // Recording is tested first, so a frame that writes a sample never replays one as well.
    if (mode == Mode::RECORDING && recording) {
        recorder->Write(system->FrameState());
    } else {
        system->Tick(recorder->Read());
    }
}

void TouchStateRecorder::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterEnum<Mode>("TouchStateRecorder.Mode", {{"RECORDING", 0}, {"READING", 1}});
    registry.RegisterObject<TouchStateRecorder, Engine::Component>("TouchStateRecorder")
        .Field("mode", &TouchStateRecorder::mode)
        .Field("touchInputSystem", &TouchStateRecorder::touchInputSystem)
        .Field("touchInputSystemRecorder", &TouchStateRecorder::touchInputSystemRecorder)
        .Field("recording", &TouchStateRecorder::recording)
        .Field("reading", &TouchStateRecorder::reading)
        .Method("SetRecordingActive", &TouchStateRecorder::SetRecordingActive)
        .Method("SetReadingActive", &TouchStateRecorder::SetReadingActive);
}

} // namespace Tarnwick::Framework
