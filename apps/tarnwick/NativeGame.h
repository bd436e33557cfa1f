#pragma once

#include "GameOptions.h"

#include "engine/analytics/AnalyticsReporter.h"
#include "engine/gl/GlRenderer.h"
#include "engine/platform/Application.h"
#include "engine/render/PixelImage.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/storage/FileKeyValueStore.h"

#include <memory>
#include <string>

namespace Tarnwick::App {

// The game in a native window: the SDL backend, the application over it, the GL renderer as its
// draw step, the player's stored progress and the analytics reports, appended to
// "analytics.jsonl" in the data folder.
class NativeGame {
public:
    // Opens the window (throws std::runtime_error when it cannot) and loads the first scene
    // (throws the content error when it is faulty).
    explicit NativeGame(const GameOptions& options);
    NativeGame(const NativeGame&) = delete;
    NativeGame& operator=(const NativeGame&) = delete;
    ~NativeGame();

    // Plays until the window is closed, or draws the screenshot's frames and writes the last.
    // Returns the process exit code.
    int Run();

    // The SDL video driver the window opened with.
    std::string VideoDriver() const { return _backend.VideoDriver(); }

private:
    int RunScreenshot();

    GameOptions _options;
    Engine::SdlBackend _backend;
    Engine::Application _app;
    Engine::FileKeyValueStore _progress;
    Engine::IKeyValueStore* _previousStore = nullptr;
    Engine::AnalyticsReporter _analytics;
    std::unique_ptr<Engine::GlRenderer> _renderer;
    Engine::PixelImage _lastFrame;
    bool _captureFrames = false;
};

} // namespace Tarnwick::App
