#pragma once

#include "engine/gl/GlRenderer.h"
#include "engine/platform/Application.h"
#include "engine/storage/IKeyValueStore.h"
#include "engine/web/LocalStorageKeyValueStore.h"
#include "engine/web/WebBackend.h"
#include "framework/valuestate/StoreAutosave.h"

#include <memory>
#include <string>

namespace Tarnwick::App {

// The game in the browser: the web backend on the page's canvas, the application over it, the GL
// renderer as its draw step and the player's progress in the page's local storage, saved at the
// end of every frame that changed it (StoreAutosave: a page can be closed at any moment).
class WebGame {
public:
    // Opens the canvas's WebGL context (throws std::runtime_error when there is none) and loads
    // the scene (throws the content error when it is faulty).
    WebGame(const std::string& contentRoot, const std::string& scene);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;
    ~WebGame();

    // Plays on the browser's animation frames; returns at once.
    void Start();

    // The status JSON of RuntimeStatus, and the description of one object.
    std::string Status();
    std::string DescribeObject(const std::string& path);
    // Where the main camera shows the world point (RuntimeStatus::ScreenPointOf) as JSON.
    std::string ScreenPointOf(float x, float y, float z);
    // Where a finger lets go for the tile it carries to land with its origin on the board point,
    // in screen pixels as JSON (TileDragAndDrop::TouchPointToLandOn of the scene's "Touch Input"
    // object); null when the scene has none.
    std::string ReleasePointFor(float x, float y, float z);
    // The hint of the scene's "Level" object (HintController) as JSON: {"searching", "shown"},
    // and while a placement is on show "placement": {"handSpot", "taps", "column", "row"}, the
    // pulsing "tile" (its object's name, world "position" and "screen" point) and the board point
    // its origin lands on ("landing"); null when the scene has no hint.
    std::string HintStatus();

    // The local storage item holding the player's progress.
    static constexpr const char* progressItem = "tarnwick.progress";

private:
    bool RunFrame();

    Engine::WebBackend _backend;
    Engine::Application _app;
    Engine::LocalStorageKeyValueStore _progress;
    Engine::IKeyValueStore* _previousStore = nullptr;
    Framework::StoreAutosave _autosave;
    std::unique_ptr<Engine::GlRenderer> _renderer;
    bool _drewFirstFrame = false;
};

} // namespace Tarnwick::App
