#pragma once

#include "engine/analytics/AnalyticsReporter.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/gameplay/PlacementReport.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/levelsource/LevelSolutionPlacement.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class MemoryAnalyticsEventLog;
class Transform;
class UiRect;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class HintController;
class TileController;
struct MatchEventData;

// Plays a level of the real gameplay scene headless, as a player would: the level number is
// stored before the scene loads, and each placement becomes scripted touches (a tap per quarter
// turn on the hand tile, then a drag from the tile to where the finger must let go for the
// carried tile to be seen over the target cell, TileDragAndDrop::TouchPointToLandOn). Each turn is played out (its match animation included) before the
// next begins, and is reported: the board after it, the match's cells and stages, the moves and
// goal counters, the hand and the queue, and the outcomes the scene raised.
//
// A placement names its cell by the tile's anchor: the block at the tile's own origin (the one
// nearest it), about which the tile turns. The drag ends with the anchor over that cell, and the
// placement counts as made as asked only when the anchor landed there.
//
// A source path other than the one the level loader gives for the level number takes that
// number's place in the loader for this play only, so a level being written can be tried before
// it joins the loader's list.
//
// It makes its own key-value store, analytics reporter and application current while it exists
// and restores the previous ones afterwards. Main thread only; one play at a time.
class LevelPlay {
public:
    enum class Outcome { None, Completed, Failed };

    // Where the scene finds the player's level number and the level loader, and the scene itself.
    static constexpr const char* LevelServicePath = "services/LevelService.json";
    static constexpr const char* LoaderPath = LevelLoaderServiceSO::ContentPath;
    static constexpr const char* MatchServicePath = "services/MatchService.json";
    static constexpr const char* SceneName = "Gameplay";
    // A portrait phone's screen, in pixels.
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;

    // `source` empty: the loader's source for `level`.
    LevelPlay(std::filesystem::path contentRoot, int level, std::string source = {});
    ~LevelPlay();
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // Loads the scene and starts the level. Empty when the level is in play; otherwise why not.
    // Content faults propagate as Engine::ContentError.
    std::string Start();
    // Makes the placement and plays out its turn. Call after a successful Start.
    PlacementReport Place(const LevelSolutionPlacement& placement);
    // Taps the button on screen whose label reads `label`, one that makes a placement for the
    // player (Hint, pressed again while its placement is on show), and plays out that turn,
    // reported as Place reports it (the placement asked for left at its defaults).
    PlacementReport PlaceByButton(const std::string& label);
    // Runs frames until the level reports its end to analytics, or a long wait has passed.
    void WaitForEnd();
    // Taps the button on screen whose label reads `label` (an end-of-level panel's, say; of
    // several so labelled, one that no other UI covers) and runs a few frames. When the tap loads
    // the scene again, the play follows the new scene: the level is then the one the store holds.
    // Empty when the button was tapped; otherwise why not.
    std::string PressButton(const std::string& label);
    // Whether a button whose label reads `label` is on screen (covered by other UI or not).
    bool ShowsButton(const std::string& label) const { return FindButton(label) != nullptr; }
    // The level as it stands now, read as a placement's report reads it (board, moves, goals,
    // hand and queue; no placement, stage or outcome).
    PlacementReport ReadState() const;
    // Every analytics report of the play so far, one JSON text a line, across scene loads.
    const std::vector<std::string>& AnalyticsLines() const;
    // Runs `frames` frames with no touch (a search spread over frames goes on meanwhile).
    void RunFrames(int frames);
    // The scene's hint controller, if it has one (known after Start).
    const HintController* GetHint() const;

    int GetLevel() const { return _level; }
    // The level number the play's key-value store holds ("LEVEL"; 1 before any is stored).
    int GetStoredLevel() const;
    // The content path of the source in play (known after Start).
    const std::string& GetSource() const { return _source; }
    // The end the level reported to analytics (its level-finished report), if any yet.
    Outcome GetReportedOutcome() const { return _reported; }
    // The cause of the last failure report seen; empty when none.
    const std::string& GetFailCause() const { return _failCause; }
    // The play's key-value store: a restart is a new play given this store's contents before its
    // Start.
    Engine::MemoryKeyValueStore& Store() { return _store; }
    // The headless platform the play runs on: its language (set before Start), the sounds it
    // played and the vibration patterns it was asked for, in order.
    Engine::HeadlessBackend& GetBackend() { return _backend; }
    // The running game (its assets: the player's settings, say); none before Start.
    Engine::Application* GetApplication() const { return _app.get(); }

private:
    struct Scene;

    std::string UseSource();
    std::string FindScene();
    void Follow();
    // Empty when the placement was made as asked; otherwise why not.
    // A turn's report: set up before the turn, read after it; `fault` is the turn's own.
    void BeginTurn(PlacementReport& report);
    void EndTurn(PlacementReport& report, std::string fault);
    std::string Make(const LevelSolutionPlacement& placement);
    // Why the turn just played out did not place a tile; empty when it did.
    std::string TurnFault() const;
    void Tap(TileController& tile);
    void Drag(const glm::vec2& from, const glm::vec2& to);
    void PlayOutTurn();
    std::string CheckLanding(const Engine::Transform& anchor, const LevelSolutionPlacement& placement) const;
    void RunFrame();
    void ReadReports();
    void NoteStage(const MatchEventData& stage);
    const Engine::UiRect* FindButton(const std::string& label) const;
    void ReadLevelState(PlacementReport& report) const;
    void ReadHand(PlacementReport& report) const;

    std::filesystem::path _contentRoot;
    int _level;
    std::string _source;

    Engine::MemoryKeyValueStore _store;
    Engine::MemoryAnalyticsEventLog* _log = nullptr;
    Engine::AnalyticsReporter _reporter;
    Engine::HeadlessBackend _backend{{ScreenWidth, ScreenHeight}};
    Engine::IKeyValueStore* _previousStore = nullptr;
    Engine::AnalyticsReporter* _previousReporter = nullptr;
    std::unique_ptr<Engine::Application> _app;
    std::unique_ptr<Scene> _scene;

    int _scenesLoaded = 0;
    std::size_t _linesRead = 0;
    Outcome _reported = Outcome::None;
    std::string _failCause;
    // What the turn in play has raised so far.
    PlacementReport* _turn = nullptr;
    bool _turnClosed = false;
    bool _tileReturned = false;
    bool _tilePut = false;
    bool _matched = false;
};

} // namespace Tarnwick::Game
