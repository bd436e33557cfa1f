#include "NativeGame.h"

#include "engine/analytics/FileAnalyticsEventLog.h"
#include "engine/input/PointerScript.h"
#include "engine/log/DebugLog.h"
#include "engine/scene/SceneManager.h"
#include "framework/valuestate/KeyValueStores.h"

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
} // namespace

NativeGame::NativeGame(const GameOptions& options)
    : _options(options),
      _backend(WindowOptions(options)),
      _app(_backend, options.contentDir),
      _progress(options.dataDir / "progress.json"),
      _analytics(std::make_unique<Engine::FileAnalyticsEventLog>(options.dataDir / "analytics.jsonl")),
      _renderer(std::make_unique<Engine::GlRenderer>())
{
    if (!_progress.LastLoadError().empty()) {
        Engine::DebugLog::LogWarning(_progress.LastLoadError());
    }
    // The framework's persisted values (progress, counters) live in the player's store.
    _previousStore = Framework::KeyValueStores::SetCurrent(&_progress);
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
    _app.SetDrawHandler([this] {
        _renderer->Render(_app.Scenes());
        if (_captureFrames) {
            _lastFrame = _renderer->ReadFrame();
        }
    });
    _app.Scenes().LoadScene(_options.scene);
}

NativeGame::~NativeGame()
{
    Framework::KeyValueStores::SetCurrent(_previousStore);
}

int NativeGame::Run()
{
    if (_options.screenshot.has_value()) {
        return RunScreenshot();
    }
    _app.GetTime().SetTargetFrameRate(60);
    _app.Run();
    _progress.Save();
    return 0;
}

int NativeGame::RunScreenshot()
{
    // Real frames of a 60 Hz display, so that what moves has moved as far as it would in play.
    _app.GetTime().SetTargetFrameRate(60);
    _app.RunFrames(_options.frames - 1);
    _captureFrames = true;
    if (_app.RunFrames(1) != 1) {
        Engine::DebugLog::LogError("the window closed before the screenshot's last frame");
        return 1;
    }
    _lastFrame.SavePng(*_options.screenshot);
    _progress.Save();
    return 0;
}

} // namespace Tarnwick::App
