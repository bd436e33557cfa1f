#pragma once

#include "GameOptions.h"
#include "HeldEventLog.h"

#include "engine/analytics/AnalyticsReporter.h"
#include "engine/gl/GlRenderer.h"
#include "engine/platform/Application.h"
#include "engine/render/PixelImage.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/storage/FileKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/input/TouchSessionRecording.h"
#include "framework/valuestate/StoreAutosave.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarnwick::App {

// The game in a native window: the SDL backend, the application over it, the GL renderer as its
// draw step, the player's stored progress and the analytics reports, appended to
// "analytics.jsonl" in the data folder at the end of each frame, after the progress is saved.
//
// The player's progress is saved at the end of every frame that changed it (StoreAutosave) and
// on exit; a save that fails is logged, shown on screen by the scene's notice and tried again at
// the next change, and a failed save on exit makes the exit code 1.
//
// With --record the session is recorded (TouchSession) and written to the file on exit. With
// --replay a recording is played instead of live input, with a progress store and an analytics
// log of its own in memory, so the player's files stay as they were (the progress file is not
// even opened).
class NativeGame {
public:
    // Opens the window (throws std::runtime_error when it cannot), reads the recording to replay
    // (throws what TouchSessionRecording::LoadFile throws) and loads the first scene (throws the
    // content error when it is faulty).
    explicit NativeGame(const GameOptions& options);
    NativeGame(const NativeGame&) = delete;
    NativeGame& operator=(const NativeGame&) = delete;
    ~NativeGame();

    // Plays until the window is closed or for --frames N frames, or draws the screenshot's frames
    // and writes the last; then writes the status and the recording. Returns the process exit
    // code.
    int Run();

    // The SDL video driver the window opened with.
    std::string VideoDriver() const { return _backend.VideoDriver(); }

private:
    int RunPlay();
    int RunScreenshot();
    // Writes the recording of --record; false (after logging why) when it could not be written.
    bool WriteRecording();
    // Saves the player's progress on exit; false (after logging why) when it could not be saved.
    bool SaveProgress();
    // Writes --status; false (after logging why) when it could not be written.
    bool WriteStatus();
    Engine::IKeyValueStore& OpenProgress();
    void FlushReports();
    std::string FirstScene() const;

    GameOptions _options;
    Engine::SdlBackend _backend;
    // The session recorded or replayed, or none.
    std::shared_ptr<Framework::TouchSessionRecording> _recording;
    // Records or replays the frames on the SDL backend, or none.
    std::unique_ptr<Engine::PlatformBackend> _sessionBackend;
    Engine::Application _app;
    // The player's progress; none in a replay.
    std::optional<Engine::FileKeyValueStore> _progress;
    Engine::MemoryKeyValueStore _replayProgress;
    std::unique_ptr<Framework::StoreAutosave> _autosave;
    Engine::IKeyValueStore* _previousStore = nullptr;
    // The reporter's log, which holds each frame's reports until the frame's end.
    HeldEventLog* _heldReports = nullptr;
    Engine::AnalyticsReporter _analytics;
    std::unique_ptr<Engine::GlRenderer> _renderer;
    Engine::PixelImage _lastFrame;
    bool _captureFrames = false;
};

} // namespace Tarnwick::App
