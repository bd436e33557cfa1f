#pragma once

#include "engine/storage/KeyValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::Engine {
class Application;
}

namespace Tarnwick::Framework {

class TouchSessionRecording;

// Starts a recorded or a replayed play session on an application, before its first scene loads.
//
// A session starts from what the recording notes: the values stored in the player's progress
// (the level number, the furthest level reached, the results of the levels won, ...) and the seed
// of the engine's random source. Recording notes them and records every frame; replaying
// restores them, so the scene loads into the same level and map with the same draws, and then
// plays the recorded frames. Frame times and screen sizes travel through the backend the
// application runs on (TouchRecordingBackend, TouchReplayBackend over the same recording).
class TouchSession {
public:
    // Where the scene reads the stored level number (LevelServiceSO).
    static constexpr const char* LevelServicePath = "services/LevelService.json";
    // The touch input system the recording reads its samples from, made in code.
    static constexpr const char* RecordedInputPath = "input/RecordedTouch.json";

    // Notes in `recording` (a new, empty one) the scene, `storedValues` (everything the player's
    // store holds now), the level stored now and `seed`, and seeds the engine's random source
    // with it. Every frame's pointer sample is then recorded
    // by a TouchStateRecorder in the persistent scene, from a touch input system of its own, so
    // that nothing the game does with its own systems changes what is recorded.
    // Needs a current key-value store; throws Engine::ContentError for a faulty level service.
    static void BeginRecording(Engine::Application& application, const std::shared_ptr<TouchSessionRecording>& recording,
                               const std::string& scene, std::uint32_t seed,
                               const Engine::KeyValueMap& storedValues);

    // Seeds the engine's random source and stores the recording's start values and level number
    // in the current key-value store (over what it holds), as they were when the recording began.
    static void BeginReplay(Engine::Application& application, const TouchSessionRecording& recording);
};

} // namespace Tarnwick::Framework
