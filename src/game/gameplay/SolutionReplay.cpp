#include "game/gameplay/SolutionReplay.h"

#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/callbacks/Delegate.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/board/TileBlockController.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/match/MatchAnimator.h"
#include "game/tile/TileController.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Tarnwick::Game {

namespace {

// Frames of a tap's turn and of the pause after a drop; a turn takes 0.1 s, 6 frames at 60 Hz.
constexpr int FramesAfterTap = 12;
// Drag moves from the hand to the cell, then one more frame on the cell before the release.
constexpr int DragSteps = 8;
// The longest a turn (a match's sweep) or the level's outcome is waited for: 20 s at 60 Hz.
constexpr int MaxWaitFrames = 1200;

template <class T>
T* FindComponent(const Engine::Scene& scene)
{
    for (const std::shared_ptr<Engine::SceneObject>& object : scene.Objects()) {
        if (T* component = object->GetComponent<T>()) {
            return component;
        }
    }
    return nullptr;
}

std::string Describe(const LevelSolutionPlacement& placement)
{
    return "hand spot " + std::to_string(placement.handSpot) + ", " + std::to_string(placement.taps) +
           (placement.taps == 1 ? " tap" : " taps") + ", cell (" + std::to_string(placement.column) + ", " +
           std::to_string(placement.row) + ")";
}

// The block of the tile at the tile's own origin: the anchor of a placement.
const Engine::Transform* AnchorBlock(const TileController& tile)
{
    const Engine::Transform* anchor = nullptr;
    float nearest = 0.0f;
    for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
        if (const TileBlockController* controller = block.Get()) {
            const glm::vec3 offset = controller->GetTransform().GetPosition() - tile.GetTransform().GetPosition();
            const float distance = glm::dot(offset, offset);
            if (anchor == nullptr || distance < nearest) {
                anchor = &controller->GetTransform();
                nearest = distance;
            }
        }
    }
    return anchor;
}

} // namespace

struct SolutionReplay::Scene {
    LevelController* controller = nullptr;
    LevelHand* hand = nullptr;
    TileDragAndDrop* dragAndDrop = nullptr;
    MatchAnimator* animator = nullptr;
    Engine::Transform* board = nullptr;
};

SolutionReplay::SolutionReplay(std::filesystem::path contentRoot, int level, std::string source,
                               std::vector<LevelSolutionPlacement> placements)
    : _contentRoot(std::move(contentRoot)), _placements(std::move(placements))
{
    _result.level = level;
    _result.source = std::move(source);
    auto log = std::make_unique<Engine::MemoryAnalyticsEventLog>();
    _log = log.get();
    _reporter.SetEventLog(std::move(log));
    _previousStore = Framework::KeyValueStores::SetCurrent(&_store);
    _previousReporter = Engine::AnalyticsReporter::SetCurrent(&_reporter);
    _reporter.FinishInitialization(true, true);
}

SolutionReplay::~SolutionReplay()
{
    _scene.reset();
    _app.reset();
    Engine::AnalyticsReporter::SetCurrent(_previousReporter);
    Framework::KeyValueStores::SetCurrent(_previousStore);
}

LevelSolveResult SolutionReplay::Run()
{
    StartLevel();
    if (_scene == nullptr) {
        return _result;
    }
    int made = 0;
    for (const LevelSolutionPlacement& placement : _placements) {
        if (_outcome != Outcome::None) {
            break;
        }
        ++made;
        const std::string fault = Place(placement);
        if (!fault.empty()) {
            return Failure("placement " + std::to_string(made) + " of " + std::to_string(_placements.size()) + " (" +
                           Describe(placement) + "): " + fault);
        }
    }
    for (int frame = 0; frame < MaxWaitFrames && _outcome == Outcome::None; ++frame) {
        RunFrame();
    }
    switch (_outcome) {
    case Outcome::Completed:
        _result.solved = true;
        _result.moves = made;
        return _result;
    case Outcome::Failed:
        return Failure("the level failed after placement " + std::to_string(made) +
                       (_failCause.empty() ? std::string() : " (" + _failCause + ")"));
    case Outcome::None:
        break;
    }
    return Failure("the level was neither completed nor failed after all " + std::to_string(made) + " placements");
}

void SolutionReplay::StartLevel()
{
    _app = std::make_unique<Engine::Application>(_backend, _contentRoot);
    _app->Assets().Load<Framework::LevelServiceSO>(LevelServicePath)->SetCurrentLevel(_result.level);
    _app->Scenes().LoadScene(SceneName);
    // The first frame starts the scene: the level is created, loaded and mounted.
    RunFrame();
    RunFrame();
    const Engine::Scene* scene = _app->Scenes().GetActiveScene();
    auto found = std::make_unique<Scene>();
    if (scene != nullptr) {
        found->controller = FindComponent<LevelController>(*scene);
        found->animator = FindComponent<MatchAnimator>(*scene);
    }
    if (found->controller == nullptr || found->animator == nullptr) {
        _result.failure = std::string("the scene \"") + SceneName + "\" has no level controller or no match animator";
        return;
    }
    found->hand = found->controller->GetLevelHand().Get();
    found->dragAndDrop = found->controller->GetTileDragAndDrop().Get();
    found->board = found->controller->GetBoardParent().Get();
    if (found->hand == nullptr || found->dragAndDrop == nullptr || found->board == nullptr) {
        _result.failure = "the level controller lacks its hand, drag and drop or board parent";
        return;
    }
    const auto close = [this] { _turnClosed = true; };
    found->controller->GetOnTilePutted().Subscribe(Engine::Delegate<void()>::FromCallable(close));
    found->controller->GetOnTileReleased().Subscribe(Engine::Delegate<void()>::FromCallable([this] {
        _tileReturned = true;
        _turnClosed = true;
    }));
    found->controller->GetOnMatch().Subscribe(
        Engine::Delegate<void(MatchEventData)>::FromCallable([this](MatchEventData) { _matched = true; }));
    found->animator->GetOnCompleted().Subscribe(Engine::Delegate<void()>::FromCallable(close));
    _scene = std::move(found);
}

std::string SolutionReplay::Place(const LevelSolutionPlacement& placement)
{
    const auto& tiles = _scene->hand->GetHandTiles();
    if (placement.handSpot < 0 || static_cast<std::size_t>(placement.handSpot) >= tiles.size()) {
        return "the hand has no spot " + std::to_string(placement.handSpot);
    }
    TileController* tile = tiles[static_cast<std::size_t>(placement.handSpot)].Get();
    if (tile == nullptr) {
        return "hand spot " + std::to_string(placement.handSpot) + " holds no tile";
    }
    if (placement.taps < 0) {
        return "a negative number of taps";
    }
    for (int tap = 0; tap < placement.taps; ++tap) {
        Tap(*tile);
    }
    const Engine::Transform* anchor = AnchorBlock(*tile);
    if (anchor == nullptr) {
        return "the tile has no blocks";
    }
    const glm::vec3 cell = _scene->board->GetPosition() +
                           glm::vec3(static_cast<float>(placement.column), 0.0f, static_cast<float>(placement.row));
    _turnClosed = false;
    _tileReturned = false;
    _matched = false;
    Drag(ScreenPoint(tile->GetTransform().GetPosition()), ScreenPoint(cell - _scene->dragAndDrop->GetDragOffSet()));
    PlayOutTurn();
    if (_tileReturned) {
        return "the tile does not fit there and went back to the hand";
    }
    if (!_turnClosed) {
        return _matched ? "the match's animation did not end" : "the drop was not taken (no tile placed or returned)";
    }
    return CheckLanding(*anchor, placement);
}

void SolutionReplay::Tap(TileController& tile)
{
    const glm::vec2 point = ScreenPoint(tile.GetTransform().GetPosition());
    _backend.PressAt(_backend.NextFrame(), point);
    RunFrame();
    _backend.ReleaseAt(_backend.NextFrame());
    RunFrame();
    for (int frame = 0; frame < FramesAfterTap; ++frame) {
        RunFrame();
    }
}

void SolutionReplay::Drag(const glm::vec2& from, const glm::vec2& to)
{
    _backend.PressAt(_backend.NextFrame(), from);
    RunFrame();
    for (int step = 1; step <= DragSteps; ++step) {
        const float along = static_cast<float>(step) / static_cast<float>(DragSteps);
        _backend.MoveTo(_backend.NextFrame(), from + (to - from) * along);
        RunFrame();
    }
    _backend.ReleaseAt(_backend.NextFrame());
    RunFrame();
}

void SolutionReplay::PlayOutTurn()
{
    for (int frame = 0; frame < MaxWaitFrames && !_turnClosed; ++frame) {
        RunFrame();
    }
    for (int frame = 0; frame < FramesAfterTap; ++frame) {
        RunFrame();
    }
}

std::string SolutionReplay::CheckLanding(const Engine::Transform& anchor, const LevelSolutionPlacement& placement) const
{
    const glm::vec3 local = anchor.GetPosition() - _scene->board->GetPosition();
    const int column = static_cast<int>(std::lround(local.x));
    const int row = static_cast<int>(std::lround(local.z));
    if (column == placement.column && row == placement.row) {
        return {};
    }
    return "the tile landed with its anchor on cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

glm::vec2 SolutionReplay::ScreenPoint(const glm::vec3& world) const
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return glm::vec2(0.0f);
    }
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    return glm::vec2(point.x, point.y);
}

void SolutionReplay::RunFrame()
{
    _app->RunFrame();
    ReadOutcome();
}

void SolutionReplay::ReadOutcome()
{
    const std::vector<std::string>& lines = _log->Lines();
    for (; _linesRead < lines.size(); ++_linesRead) {
        const nlohmann::json report = nlohmann::json::parse(lines[_linesRead], nullptr, false);
        if (!report.is_object()) {
            continue;
        }
        const std::string kind = report.value("report", "");
        if (kind == "customEvent" && report.contains("parameters") && report["parameters"].is_object()) {
            _failCause = report["parameters"].value("fail_cause", _failCause);
        }
        if (kind == "levelFinished" && report.value("level", 0) == _result.level && _outcome == Outcome::None) {
            _outcome = report.value("completed", false) ? Outcome::Completed : Outcome::Failed;
        }
    }
}

LevelSolveResult SolutionReplay::Failure(std::string why) const
{
    LevelSolveResult result = _result;
    result.failure = std::move(why);
    return result;
}

} // namespace Tarnwick::Game
