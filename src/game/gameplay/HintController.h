#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/EventField.h"
#include "game/solver/HintSearch.h"
#include "game/solver/SolverSnapshot.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Tarnwick::Engine {
class TextLabel;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class LevelController;
class LevelOutcomeGate;
class MatchServiceSO;
class TileController;

// Knows, between two placements, whether the level can still be won, and shows the player the
// next placement of a winning line on request.
//
// Each time a placement has played out (the moves left changed, no sweep is running and no tile
// is held), it reads the level in play as the solver sees it (SolverSnapshot) and searches it for
// a winning line in slices, so no frame waits for the search: each frame looks at _statesPerFrame
// states, then at more while the frame's slice has lasted less than _sliceMilliseconds.
// When no line wins it raises _onNoWayToWin at once, rather than letting the player spend the
// moves left; a search that meets more than _maxStates states proves nothing and raises nothing.
//
// ShowHint (the Hint button) shows the first placement of the line found, as soon as it is known:
// the hand tile pulses, _turnsLabel reads "xN" for the N taps that turn it, and the board spots it
// lands on are highlighted. ClearHint (the scene calls it when a tile is picked up) stops the
// pulse and the label; picking up a tile lays out the board's highlight anew. Pressed again while
// its placement is on show, ShowHint makes that placement for the player, with the gestures of a
// finger (TileDragAndDrop::PlayTaps, then PlayDrop once the tile has turned, a few frames later):
// the move, the matches, the goals and the reports are those of a placement made by hand. Picking
// up a tile meanwhile calls the drop off.
class HintController final : public Engine::Component {
public:
    // How the search is spread over frames, with the scene's defaults: at 200 states a frame the
    // slowest first hint of levels 1-200 took 28 frames (467 ms at 60 Hz); a slice of 6 ms looks at
    // about a thousand states natively and brings it to a few frames (BM_FirstHint).
    struct SlicePlan {
        int statesPerFrame = 200;
        float sliceMilliseconds = 6.0F;
        std::int64_t maxStates = 200000;
    };
    // One frame's slice of a search.
    static HintSearch::Status StepSlice(HintSearch& search, const SlicePlan& plan);

    HintController();
    ~HintController() override;

    void ShowHint();
    void ClearHint();

    // Whether the search from the current state has finished, and its answer.
    bool IsSearching() const;
    const HintSearch* GetSearch() const { return _search.get(); }
    // The placement on show, when ShowHint has shown one (its taps from the tile's turn now).
    bool IsShowing() const { return _shown; }
    const LevelSolutionPlacement& GetShownPlacement() const { return _shownPlacement; }
    // The pulsing tile, and the board point its origin lands on, while a placement is on show.
    const Engine::Ref<TileController>& GetShownTile() const { return _pulsed; }
    glm::vec3 GetShownLanding() const;

    Framework::EventField& GetOnNoWayToWin() { return _onNoWayToWin; }

    // Registers "HintController" with its fields and the methods "ShowHint" and "ClearHint".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    // Whether the last placement has played out and nothing is held: the scene is a state the
    // solver can read.
    bool IsSettled() const;
    SlicePlan Plan() const { return SlicePlan{_statesPerFrame, _sliceMilliseconds, _maxStates}; }
    void StartSearch();
    void StepSearch();
    void Show(const LevelSolutionPlacement& placement, const SolverPlacement& model);
    // Makes the placement on show; false when the scene is not ready for one.
    bool PlayShown();
    // Drops the tile PlayShown turned, once its turn has ended.
    void DropWhenTurned();
    void Pulse();
    void ShowTurns();

    Engine::Ref<LevelController> _levelController;
    Engine::Ref<LevelOutcomeGate> _gate;
    Engine::Ref<MatchServiceSO> _matchService;
    Engine::Ref<Engine::TextLabel> _turnsLabel;
    int _statesPerFrame = SlicePlan{}.statesPerFrame;
    float _sliceMilliseconds = SlicePlan{}.sliceMilliseconds;
    int _maxStates = static_cast<int>(SlicePlan{}.maxStates);
    float _pulseScale = 0.12F;
    float _pulseSpeed = 7.0F;
    Framework::EventField _onNoWayToWin;

    // Run-time state, never serialised.
    std::unique_ptr<SolverSnapshot> _snapshot;
    std::unique_ptr<HintSearch> _search;
    std::int32_t _searchedMoves = -1;
    bool _wanted = false;
    bool _shown = false;
    bool _toldNoWay = false;
    LevelSolutionPlacement _shownPlacement;
    int _shownOrientation = 0;
    Engine::Ref<TileController> _pulsed;
    glm::vec3 _pulsedScale{1.0F};
    float _pulseTime = 0.0F;
    Engine::Ref<TileController> _dropping;
    glm::vec3 _dropLanding{0.0F};
};

} // namespace Tarnwick::Game
