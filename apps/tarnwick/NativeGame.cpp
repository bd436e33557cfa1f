/*
 * Assembles the game from its options, runs it, and writes its results. The constructor picks
 * live, recorded or replayed input, chooses the progress store and event log to match, and begins
 * any session before loading the first scene. Run then plays the frames or takes the screenshot,
 * and afterwards writes the status, the progress and the recording. Most steps branch on the same
 * stored options, so the choice between replay and live play has to agree across them.
 */
#include "NativeGame.h"

#include "engine/analytics/FileAnalyticsEventLog.h"
#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/callbacks/Delegate.h"
#include "engine/input/PointerScript.h"
#include "engine/log/DebugLog.h"
#include "engine/platform/RuntimeStatus.h"
#include "engine/scene/SceneManager.h"
#include "framework/input/TouchRecordingBackend.h"
#include "framework/input/TouchReplayBackend.h"
#include "framework/input/TouchSession.h"
#include "framework/valuestate/KeyValueStores.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>
#include <random>

namespace Tarnwick::App {

namespace {
Engine::SdlWindowOptions WindowOptions(const GameOptions& options)
{
    Engine::SdlWindowOptions window;
    window.size = options.windowSize;
    // A screenshot run draws its frames as fast as it can.
    window.vsync = !options.screenshot.has_value();
    return window;
}

// SessionBackend tests the same options in the same order, so the pointer is null only when no
// session backend is made and nothing dereferences it.
std::shared_ptr<Framework::TouchSessionRecording> SessionRecording(const GameOptions& options)
{
    if (options.replay.has_value()) {
        return Framework::TouchSessionRecording::LoadFile(*options.replay);
    }
    if (options.record.has_value()) {
        return std::make_shared<Framework::TouchSessionRecording>();
    }
    return nullptr;
}

// Null means that the application runs straight on the platform backend. Otherwise the result
// wraps that backend and uses the recording, so both are created before it.
std::unique_ptr<Engine::PlatformBackend> SessionBackend(const GameOptions& options, Engine::PlatformBackend& platform,
                                                        Framework::TouchSessionRecording* recording)
{
    if (options.replay.has_value()) {
        return std::make_unique<Framework::TouchReplayBackend>(platform, *recording);
    }
    if (options.record.has_value()) {
        return std::make_unique<Framework::TouchRecordingBackend>(platform, *recording);
    }
    return nullptr;
}

// A replay's reports are the recorded session's again: they stay out of the player's log.
std::unique_ptr<Engine::IAnalyticsEventLog> EventLog(const GameOptions& options)
{
    if (options.replay.has_value()) {
        return std::make_unique<Engine::MemoryAnalyticsEventLog>();
    }
    return std::make_unique<Engine::FileAnalyticsEventLog>(options.dataDir / "analytics.jsonl");
}

// Keeps a plain pointer to the log before ownership passes to the reporter, so that FlushReports
// can reach it. The pointer survives because _heldReports is declared before _analytics: declared
// after it, its nullptr initialiser would run later and wipe the value.
std::unique_ptr<HeldEventLog> HeldReports(const GameOptions& options, HeldEventLog*& held)
{
    auto log = std::make_unique<HeldEventLog>(EventLog(options));
    held = log.get();
    return log;
}
} // namespace

// Members are initialised in the order the class declares them, and each step here uses earlier
// ones: the recording needs the options, the session backend needs the window and the recording,
// and the application needs whichever backend was chosen. Reordering the declarations would break
// this.
NativeGame::NativeGame(const GameOptions& options)
    : _options(options),
      _backend(WindowOptions(options)),
      _recording(SessionRecording(options)),
      _sessionBackend(SessionBackend(options, _backend, _recording.get())),
      _app(_sessionBackend ? *_sessionBackend : static_cast<Engine::PlatformBackend&>(_backend), options.contentDir),
      _analytics(HeldReports(options, _heldReports)),
      _renderer(std::make_unique<Engine::GlRenderer>())
{
    // The framework's persisted values (progress, counters) live in the player's store.
    _previousStore = Framework::KeyValueStores::SetCurrent(&OpenProgress());
    // The frame's reports reach the event log after the autosave has saved the frame's changes.
    _app.endOfFrame.Add(Engine::Delegate<void()>::Bind<&NativeGame::FlushReports>(this));
    // The reporting library initialises itself as the game starts, before any scene asks for it.
    Engine::AnalyticsReporter::SetCurrent(&_analytics);
    _analytics.FinishInitialization(true, true);
    if (_options.script.has_value()) {
        _backend.SetScript(Engine::PointerScript::Load(*_options.script));
    }
    // A screenshot run draws frames faster than real time and needs no sound.
    if (!_options.screenshot.has_value()) {
        _backend.OpenAudio();
    }
    // The frame is read back only while _captureFrames is set, after it has been rendered, so
    // other frames skip the cost of copying pixels.
    _app.SetDrawHandler([this] {
        _renderer->Render(_app.Scenes());
        if (_captureFrames) {
            _lastFrame = _renderer->ReadFrame();
        }
    });
    // The session begins before the first scene loads, so the seed and stored values are settled
    // by then. Dereferencing _progress relies on Parse refusing --record together with --replay,
    // since OpenProgress fills it only outside a replay.
    if (_options.record.has_value()) {
        Framework::TouchSession::BeginRecording(_app, _recording, FirstScene(), std::random_device{}(),
                                                _progress->Values());
    } else if (_options.replay.has_value()) {
        Framework::TouchSession::BeginReplay(_app, *_recording);
    }
    _app.Scenes().LoadScene(FirstScene());
}

NativeGame::~NativeGame()
{
    // Binding the same method and object again gives a delegate that matches the one added in the
    // constructor. The store is then put back because the current one is a member about to be
    // destroyed.
    _app.endOfFrame.Remove(Engine::Delegate<void()>::Bind<&NativeGame::FlushReports>(this));
    Framework::KeyValueStores::SetCurrent(_previousStore);
}

void NativeGame::FlushReports()
{
    _heldReports->Flush();
}

Engine::IKeyValueStore& NativeGame::OpenProgress()
{
    // Leaves _progress and _autosave empty, which WriteStatus and SaveProgress read as no stored
    // values to describe and nothing to save.
    if (_options.replay.has_value()) {
        return _replayProgress;
    }
    _progress.emplace(_options.dataDir / "progress.json");
    if (!_progress->LastLoadNote().empty()) {
        Engine::DebugLog::Log(_progress->LastLoadNote());
    }
    if (!_progress->LastLoadError().empty()) {
        Engine::DebugLog::LogWarning(_progress->LastLoadError());
    }
    // Created before the constructor adds FlushReports to the end of the frame, where the reports
    // have to follow the save.
    _autosave = std::make_unique<Framework::StoreAutosave>(_app, *_progress);
    return *_progress;
}

std::string NativeGame::FirstScene() const
{
    // An explicit --scene comes first, then the recording's scene if it names one, then the
    // default.
    if (_options.replay.has_value() && !_options.sceneGiven && !_recording->GetScene().empty()) {
        return _recording->GetScene();
    }
    return _options.scene;
}

int NativeGame::Run()
{
    // Each step runs and keeps its result before the results are combined. Calling them inside the
    // && expression would skip the later ones after a failure, so a failed status could cost the
    // player a save.
    const int code = _options.screenshot.has_value() ? RunScreenshot() : RunPlay();
    const bool described = WriteStatus();
    const bool saved = SaveProgress();
    const bool recorded = WriteRecording();
    return saved && recorded && described ? code : 1;
}

int NativeGame::RunPlay()
{
    _app.GetTime().SetTargetFrameRate(60);
    if (_options.frames > 0) {
        _app.RunFrames(_options.frames);
    } else {
        _app.Run();
    }
    return 0;
}

int NativeGame::RunScreenshot()
{
    // Real frames of a 60 Hz display, so that what moves has moved as far as it would in play.
    _app.GetTime().SetTargetFrameRate(60);
    // With --frames 10, nine frames run without capture and the tenth with it. Parse makes sure
    // the count is at least 1 when a screenshot is asked for.
    _app.RunFrames(_options.frames - 1);
    _captureFrames = true;
    // The number of frames run shows whether the captured frame was drawn; without it _lastFrame
    // would hold no picture to save.
    if (_app.RunFrames(1) != 1) {
        Engine::DebugLog::LogError("the window closed before the screenshot's last frame");
        return 1;
    }
    _lastFrame.SavePng(*_options.screenshot);
    return 0;
}

bool NativeGame::SaveProgress()
{
    return _autosave == nullptr || _autosave->SaveNow();
}

bool NativeGame::WriteStatus()
{
    if (!_options.status.has_value()) {
        return true;
    }
    nlohmann::json status;
    status["status"] = Engine::RuntimeStatus::Describe(_app, _progress.has_value() ? &_progress->Values() : nullptr);
    // Starts as an empty object, so the key is written as {} rather than null when nothing is
    // described. A path given twice fills the same entry.
    nlohmann::json& objects = status["objects"] = nlohmann::json::object();
    for (const std::string& path : _options.describe) {
        objects[path] = Engine::RuntimeStatus::DescribeObject(_app.Scenes(), path);
    }
    std::ofstream file(*_options.status, std::ios::binary | std::ios::trunc);
    file << status.dump(2) << '\n';
    // Flushing first brings out errors still hidden in the buffer, such as a full disk. A file
    // that never opened fails the same test.
    if (!file.flush()) {
        Engine::DebugLog::LogError("could not write the status to " + _options.status->string());
        return false;
    }
    return true;
}

bool NativeGame::WriteRecording()
{
    if (!_options.record.has_value()) {
        return true;
    }
    // Turns an exception from the save into false, so Run can still return an exit code of 1.
    try {
        _recording->SaveFile(*_options.record);
    } catch (const std::exception& error) {
        Engine::DebugLog::LogError(error.what());
        return false;
    }
    Engine::DebugLog::Log("recorded " + std::to_string(_recording->FrameCount()) + " frames to " +
                          _options.record->string());
    return true;
}

} // namespace Tarnwick::App
