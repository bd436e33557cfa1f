#pragma once

#include "engine/analytics/AnalyticsReporter.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/gameplay/LevelSolveResult.h"
#include "game/levelsource/LevelSolutionPlacement.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class Camera;
class MemoryAnalyticsEventLog;
class Transform;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class LevelController;
class LevelHand;
class MatchAnimator;
class TileController;
class TileDragAndDrop;

// Plays one level of the real gameplay scene headless, as a player would: the level number is
// stored before the scene loads, and each placement of the solution becomes scripted touches (a
// tap per quarter turn on the hand tile, then a drag from the tile to the screen point of the
// target cell, seen through the scene's camera). Each turn is played out (its match animation
// included) before the next begins. The outcome is read from what the level reports to analytics:
// the completed or failed level report of the level's number.
//
// It makes its own key-value store, analytics reporter and application current while it runs
// and restores the previous ones afterwards. Main thread only; one replay at a time.
class SolutionReplay {
public:
    // Where the scene finds the player's level number, and the scene itself.
    static constexpr const char* LevelServicePath = "services/LevelService.json";
    static constexpr const char* SceneName = "Gameplay";
    // A portrait phone's screen, in pixels.
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;

    SolutionReplay(std::filesystem::path contentRoot, int level, std::string source,
                   std::vector<LevelSolutionPlacement> placements);
    ~SolutionReplay();
    SolutionReplay(const SolutionReplay&) = delete;
    SolutionReplay& operator=(const SolutionReplay&) = delete;

    LevelSolveResult Run();

private:
    struct Scene;
    enum class Outcome { None, Completed, Failed };

    void StartLevel();
    // Empty when the placement was made; otherwise why not.
    std::string Place(const LevelSolutionPlacement& placement);
    void Tap(TileController& tile);
    void Drag(const glm::vec2& from, const glm::vec2& to);
    void PlayOutTurn();
    std::string CheckLanding(const Engine::Transform& anchor, const LevelSolutionPlacement& placement) const;
    glm::vec2 ScreenPoint(const glm::vec3& world) const;
    void RunFrame();
    void ReadOutcome();
    LevelSolveResult Failure(std::string why) const;

    std::filesystem::path _contentRoot;
    LevelSolveResult _result;
    std::vector<LevelSolutionPlacement> _placements;

    Engine::MemoryKeyValueStore _store;
    Engine::MemoryAnalyticsEventLog* _log = nullptr;
    Engine::AnalyticsReporter _reporter;
    Engine::HeadlessBackend _backend{{ScreenWidth, ScreenHeight}};
    Engine::IKeyValueStore* _previousStore = nullptr;
    Engine::AnalyticsReporter* _previousReporter = nullptr;
    std::unique_ptr<Engine::Application> _app;
    std::unique_ptr<Scene> _scene;

    std::size_t _linesRead = 0;
    Outcome _outcome = Outcome::None;
    // The cause of the last failure report seen.
    std::string _failCause;
    bool _turnClosed = false;
    bool _tileReturned = false;
    bool _matched = false;
};

} // namespace Tarnwick::Game
