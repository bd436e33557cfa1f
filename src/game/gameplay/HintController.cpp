/*
 * Searches for a winning line from the current position and shows its first placement by pulsing
 * the hand tile and highlighting the cells it would cover. Update drives the work: a changed move
 * count starts a search on a fresh snapshot once play has settled, and each frame advances it by a
 * slice. ShowHint shows a found line or leaves a request for StepSearch to answer; called again
 * while the hint is up, it plays the move, first the taps and then the drop. ClearHint resets the
 * tile, the label and any pending drop.
 */
#include "game/gameplay/HintController.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "game/board/Board.h"
#include "game/board/ISpot.h"
#include "game/gameplay/LevelOutcomeGate.h"
#include "game/goals/Level.h"
#include "game/level/BoardGridManager.h"
#include "game/level/LevelController.HandAux.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/tile/TileController.h"
#include "game/turn/MatchServiceSO.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

namespace Tarnwick::Game {

namespace {

// The raw pointer does not keep the match alive, so callers fetch it afresh instead of storing it.
const Level* MatchInPlay(const Engine::Ref<MatchServiceSO>& service)
{
    return service.IsNone() ? nullptr : service->GetCurrentMatch().get();
}

} // namespace

// The first batch runs whatever the time limit, so a search always advances; later batches are an
// eighth of it, 50 for 400 states, and the clock is read between them. The minimum of 1 matters
// below 8 states, where the division gives 0 and the loop would only burn time.
HintSearch::Status HintController::StepSlice(HintSearch& search, const SlicePlan& plan)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const std::chrono::duration<float, std::milli> slice(plan.sliceMilliseconds);
    // After the first states, a few at a time between looks at the clock.
    const int more = std::max(plan.statesPerFrame / 8, 1);
    HintSearch::Status status = search.Step(plan.statesPerFrame);
    while (status == HintSearch::Status::Searching && Clock::now() - start < slice) {
        status = search.Step(more);
    }
    return status;
}

HintController::HintController() = default;
HintController::~HintController() = default;

bool HintController::IsSearching() const
{
    return _search != nullptr && _search->GetStatus() == HintSearch::Status::Searching;
}

// StartSearch relies on this check, since it uses the controller and the match without testing
// them again.
bool HintController::IsSettled() const
{
    const LevelController* controller = _levelController.Get();
    if (controller == nullptr || controller->GetHandQueueAux() == nullptr || MatchInPlay(_matchService) == nullptr) {
        return false;
    }
    if (_gate.IsNone() || _gate->HasEnded() || _gate->RunningSweeps() > 0) {
        return false;
    }
    const TileDragAndDrop* drag = controller->GetTileDragAndDrop().Get();
    return drag == nullptr || drag->GetSelected().IsNone();
}

void HintController::Update()
{
    if (!_gate.IsNone() && _gate->HasEnded()) {
        _search.reset();
        ClearHint();
        return;
    }
    const Level* match = MatchInPlay(_matchService);
    // While play is unsettled the counts stay different, so the test repeats each frame and the
    // search starts as soon as things settle.
    if (match != nullptr && match->GetMovements() != _searchedMoves && IsSettled()) {
        StartSearch();
    }
    DropWhenTurned();
    StepSearch();
    Pulse();
}

void HintController::StartSearch()
{
    const Level& match = *MatchInPlay(_matchService);
    // Stored before the snapshot is read, so a level that throws is not tried again every frame,
    // only after the move count changes.
    _searchedMoves = match.GetMovements();
    _search.reset();
    _snapshot.reset();
    ClearHint();
    try {
        _snapshot = std::make_unique<SolverSnapshot>(SolverSnapshot::Read(*_levelController, match));
    } catch (const std::exception& error) {
        // A level the solver cannot model gets no hints; the play goes on.
        Engine::DebugLog::LogWarning(std::string("No hint for this level: ") + error.what());
        return;
    }
    // The snapshot is kept beside the search because Show later reads its level and hand.
    _search = std::make_unique<HintSearch>(_snapshot->level, _snapshot->state, Plan().maxStates);
}

void HintController::StepSearch()
{
    // A finished search returns here, so each result below is handled once per search.
    if (!IsSearching()) {
        return;
    }
    switch (StepSlice(*_search, Plan())) {
    case HintSearch::Status::Found:
        if (_wanted) {
            ShowHint();
        }
        break;
    case HintSearch::Status::NoWin:
        // StartSearch leaves this flag set, so later searches that also find no win do not raise
        // the event again.
        if (!_toldNoWay) {
            _toldNoWay = true;
            _onNoWayToWin.Invoke();
        }
        break;
    default:
        break;
    }
}

void HintController::ShowHint()
{
    // If the move cannot be played, the code goes on and shows the hint again.
    if (_shown && PlayShown()) {
        return;
    }
    // Stays set until a line is found, even across a new search, so an early request is answered
    // later. The empty test protects the front() calls.
    _wanted = true;
    if (_search == nullptr || _search->GetStatus() != HintSearch::Status::Found || _search->Line().empty()) {
        return;
    }
    _wanted = false;
    Show(_search->Line().front(), _search->Placements().front());
}

void HintController::Show(const LevelSolutionPlacement& placement, const SolverPlacement& model)
{
    ClearHint();
    const LevelController& controller = *_levelController;
    const std::vector<Engine::Ref<TileController>>& held = controller.GetLevelHand()->GetHandTiles();
    const auto spot = static_cast<std::size_t>(placement.handSpot);
    // A negative spot becomes a huge unsigned number and fails the range test too.
    if (spot >= held.size() || held[spot].IsNone()) {
        return;
    }
    _pulsed = held[spot];
    // Show has already called ClearHint, so this is the tile's resting scale and not one caught in
    // mid-pulse.
    _pulsedScale = _pulsed->GetTransform().GetLocalScale();
    _pulseTime = 0.0F;
    BoardGridManager& grid = *controller.GetGridManager();
    grid.Clear();
    const SolverLevel& level = _snapshot->level;
    const auto tile = static_cast<std::size_t>(_snapshot->state.hand[spot]);
    const std::shared_ptr<IBoardGrid<ISpot>> spots = grid.GetBoard()->GetLayer<ISpot>();
    for (const SolverLevel::Block& block : level.tiles[tile].shapes[static_cast<std::size_t>(model.orientation)]) {
        // Block offsets count from the placement's cell, and cells are numbered row by row. On a
        // board 6 columns wide, a placement at column 3, row 2 with a block offset of (1, 0) gives
        // 4 + 2 * 6 = 16.
        const int column = placement.column + block.dx;
        const int row = placement.row + block.dy;
        if (spots != nullptr && level.IsInside(column, row)) {
            if (ISpot* cell = spots->GetCellValue(column + row * level.columns).Get()) {
                cell->SetHighlightState(BoardSpotHighlightState::HIGHLIGHT);
            }
        }
    }
    _shown = true;
    _shownPlacement = placement;
    _shownOrientation = model.orientation;
    ShowTurns();
}

bool HintController::PlayShown()
{
    if (!IsSettled() || _pulsed.IsNone()) {
        return false;
    }
    // Copied because ClearHint empties _pulsed. It also empties _dropping, so that is set only
    // after the call.
    const Engine::Ref<TileController> tile = _pulsed;
    const int taps = _shownPlacement.taps;
    const glm::vec3 landing = GetShownLanding();
    ClearHint();
    if (!_levelController->GetTileDragAndDrop()->PlayTaps(tile, taps)) {
        return false;
    }
    _dropping = tile;
    _dropLanding = landing;
    // A tile that is not turning is dropped at once instead of on the next frame.
    DropWhenTurned();
    return true;
}

void HintController::DropWhenTurned()
{
    const TileController* tile = _dropping.Get();
    if (tile == nullptr || tile->IsTurning()) {
        return;
    }
    // Taken out of the member before PlayDrop, so one hint leads to one drop.
    const Engine::Ref<TileController> dropped = std::move(_dropping);
    _dropping = {};
    _levelController->GetTileDragAndDrop()->PlayDrop(dropped, _dropLanding);
}

glm::vec3 HintController::GetShownLanding() const
{
    return _levelController.IsNone() ? glm::vec3(0.0F)
                                     : _levelController->CellPosition(_shownPlacement.column, _shownPlacement.row);
}

void HintController::ShowTurns()
{
    // From the tile's turn now: the player may have tapped it since the search.
    _shownPlacement.taps = LevelSolver::TapsBetween(static_cast<int>(_pulsed->GetOrientation()), _shownOrientation);
    if (!_turnsLabel.IsNone()) {
        _turnsLabel->SetText(_shownPlacement.taps > 0 ? "x" + std::to_string(_shownPlacement.taps) : std::string());
    }
}

void HintController::ClearHint()
{
    // Also cancels a drop still waiting for its tile to finish turning.
    _dropping = {};
    if (!_pulsed.IsNone()) {
        _pulsed->GetTransform().SetLocalScale(_pulsedScale);
    }
    _pulsed = {};
    if (_shown && !_turnsLabel.IsNone()) {
        _turnsLabel->SetText(std::string());
    }
    _shown = false;
}

void HintController::Pulse()
{
    if (_pulsed.IsNone()) {
        return;
    }
    _pulseTime += Engine::Time::HasCurrent() ? Engine::Time::Current().GetUnscaledDeltaTime() : 0.0F;
    // The cosine starts at 1, so the pulse begins without a jump. A _pulseScale of 0.2 swings the
    // factor between 1 and 1.2, applied to the saved scale so that growth never builds up.
    const float grow = 1.0F + _pulseScale * 0.5F * (1.0F - std::cos(_pulseTime * _pulseSpeed));
    _pulsed->GetTransform().SetLocalScale(_pulsedScale * grow);
    ShowTurns();
}

void HintController::Register(Engine::TypeRegistry& registry)
{
    // The search, the snapshot and the state of the shown hint are not registered; they exist only
    // at run time.
    registry.RegisterObject<HintController, Engine::Component>("HintController")
        .Field("_levelController", &HintController::_levelController)
        .Field("_gate", &HintController::_gate)
        .Field("_matchService", &HintController::_matchService)
        .Field("_turnsLabel", &HintController::_turnsLabel)
        .Field("_statesPerFrame", &HintController::_statesPerFrame)
        .Field("_sliceMilliseconds", &HintController::_sliceMilliseconds)
        .Field("_maxStates", &HintController::_maxStates)
        .Field("_pulseScale", &HintController::_pulseScale)
        .Field("_pulseSpeed", &HintController::_pulseSpeed)
        .Field("_onNoWayToWin", &HintController::_onNoWayToWin)
        .Method("ShowHint", &HintController::ShowHint)
        .Method("ClearHint", &HintController::ClearHint);
}

} // namespace Tarnwick::Game
