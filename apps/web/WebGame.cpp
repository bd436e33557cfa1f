/*
 * Runs the game on a web page and answers the page's questions about it as JSON text. The
 * constructor connects the browser backend, application, stored progress and renderer, then loads
 * the scene. Start hands RunFrame to the browser's animation frames, and the draw handler set at
 * construction renders the application's current scenes. The query methods look at those same
 * scenes, so their answers describe the game as it stands at the call.
 */
#include "WebGame.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/RuntimeStatus.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/HintController.h"
#include "game/level/TileDragAndDrop.h"
#include "game/tile/TileController.h"
#include "framework/valuestate/KeyValueStores.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

namespace Tarnwick::App {

namespace {
// Tells the page that the game is on screen: it hides its loading indicator and notes the time.
EM_JS(void, tarnwick_first_frame_drawn, (), {
    if (typeof Module.onFirstFrame === "function") {
        Module.onFirstFrame();
    }
});
} // namespace

WebGame::WebGame(const std::string& contentRoot, const std::string& scene)
    : _app(_backend, contentRoot), _progress(progressItem), _autosave(_app, _progress),
      _renderer(std::make_unique<Engine::GlRenderer>())
{
    // A load error is logged and construction carries on, so it does not keep the game from
    // starting.
    if (!_progress.LastLoadError().empty()) {
        Engine::DebugLog::LogWarning(_progress.LastLoadError());
    }
    // The framework's persisted values (progress, counters) live in the player's store.
    _previousStore = Framework::KeyValueStores::SetCurrent(&_progress);
    _app.SetDrawHandler([this] { _renderer->Render(_app.Scenes()); });
    // Comes after SetCurrent, so anything the load reads through KeyValueStores comes from the
    // player's store.
    _app.Scenes().LoadScene(scene);
}

WebGame::~WebGame()
{
    // Runs before the members are destroyed, so the global store pointer never outlives _progress.
    Framework::KeyValueStores::SetCurrent(_previousStore);
}

void WebGame::Start()
{
    _app.GetTime().SetTargetFrameRate(60);
    // Both callbacks capture this, so the object must outlive the loop. The rate is passed as a
    // function, which lets a later change of target be seen.
    _backend.RunOnAnimationFrames([this] { return RunFrame(); }, [this] { return _app.GetTime().GetTargetFrameRate(); });
}

bool WebGame::RunFrame()
{
    const bool running = _app.RunFrame();
    // The flag limits the page's notice to one call, and a frame that returns false does not
    // trigger it.
    if (running && !_drewFirstFrame) {
        _drewFirstFrame = true;
        tarnwick_first_frame_drawn();
    }
    return running;
}

std::string WebGame::Status()
{
    nlohmann::json status = Engine::RuntimeStatus::Describe(_app, &_progress.Values());
    status["drawn"] = _drewFirstFrame;
    status["pixelRatio"] = _backend.DevicePixelRatio();
    return status.dump();
}

std::string WebGame::DescribeObject(const std::string& path)
{
    return Engine::RuntimeStatus::DescribeObject(_app.Scenes(), path).dump();
}

std::string WebGame::ScreenPointOf(float x, float y, float z)
{
    return Engine::RuntimeStatus::ScreenPointOf(glm::vec3(x, y, z)).dump();
}

std::string WebGame::ReleasePointFor(float x, float y, float z)
{
    Engine::SceneObject* object = Engine::RuntimeStatus::Find(_app.Scenes(), "Touch Input");
    Game::TileDragAndDrop* dragAndDrop = object != nullptr ? object->GetComponent<Game::TileDragAndDrop>() : nullptr;
    if (dragAndDrop == nullptr) {
        return "null";
    }
    const glm::vec2 point = dragAndDrop->TouchPointToLandOn(glm::vec3(x, y, z));
    return nlohmann::json::array({point.x, point.y}).dump();
}

std::string WebGame::HintStatus()
{
    Engine::SceneObject* object = Engine::RuntimeStatus::Find(_app.Scenes(), "Level");
    const Game::HintController* hint = object != nullptr ? object->GetComponent<Game::HintController>() : nullptr;
    if (hint == nullptr) {
        return "null";
    }
    nlohmann::json status = {{"searching", hint->IsSearching()}, {"shown", hint->IsShowing()}};
    const Game::TileController* tile = hint->GetShownTile().Get();
    // "shown" can be true without the details below, when the tile handle yields null.
    if (hint->IsShowing() && tile != nullptr) {
        const Game::LevelSolutionPlacement& shown = hint->GetShownPlacement();
        status["placement"] = {
            {"handSpot", shown.handSpot}, {"taps", shown.taps}, {"column", shown.column}, {"row", shown.row}};
        const glm::vec3 position = tile->GetTransform().GetPosition();
        // Pairs led by a string become an object and bare numbers an array: position (1, 0, 2) is
        // written as [1.0,0.0,2.0].
        status["tile"] = {{"name", tile->GetObjectName()},
                          {"position", {position.x, position.y, position.z}},
                          {"screen", Engine::RuntimeStatus::ScreenPointOf(position)}};
        const glm::vec3 landing = hint->GetShownLanding();
        status["landing"] = {landing.x, landing.y, landing.z};
    }
    return status.dump();
}

} // namespace Tarnwick::App
