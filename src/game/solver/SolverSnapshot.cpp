/*
 * Captures a game in progress as a solver level and a matching state. The tiles still to play are
 * listed with the hand's first and the queue's after them, and SolverLevelBuilder numbers them in
 * that order. The state then starts from the level's board and gets its hand, free spots, goal
 * progress and moves from the running controller and match.
 */
#include "game/solver/SolverSnapshot.h"

#include "engine/core/Ref.h"
#include "game/goals/Level.h"
#include "game/level/BoardGridManager.h"
#include "game/level/HandTileQueue.h"
#include "game/level/LevelController.HandAux.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/LevelPrototype.h"
#include "game/solver/SolverLevelBuilder.h"
#include "game/tile/TileController.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarnwick::Game {

SolverSnapshot SolverSnapshot::Read(const LevelController& controller, const Level& match)
{
    const LevelController::HandAux* aux = controller.GetHandQueueAux();
    const BoardGridManager* grid = controller.GetGridManager();
    const LevelHand* hand = controller.GetLevelHand().Get();
    if (aux == nullptr || grid == nullptr || grid->GetBoard() == nullptr || hand == nullptr) {
        throw std::logic_error("the level controller has not mounted a level");
    }
    // The hand's tiles spot by spot, then the queue's: the order the rest of the play deals them.
    const std::vector<Engine::Ref<TileController>>& held = hand->GetHandTiles();
    std::vector<Engine::Ref<TileController>> tiles;
    // Runs parallel to the front of tiles, so its size is also the number of tiles held in the
    // hand.
    std::vector<int> spotOfTile;
    for (std::size_t spot = 0; spot < held.size(); ++spot) {
        if (!held[spot].IsNone() && aux->Contains(*held[spot])) {
            tiles.push_back(held[spot]);
            spotOfTile.push_back(static_cast<int>(spot));
        }
    }
    const HandTileQueue& queue = aux->Queue();
    for (int index = 0; index < queue.Count(); ++index) {
        if (!queue.At(index).IsNone()) {
            tiles.push_back(queue.At(index));
        }
    }
    std::vector<std::shared_ptr<Goal>> goals;
    for (int index = 0; index < match.GoalsCount(); ++index) {
        goals.push_back(match.GetGoal(index).Goal);
    }
    // Carries goals, hand spots and moves alone; the board and the hand sets stay empty because
    // Build is given the mounted board and the tiles directly.
    const LevelPrototype prototype(BoardGridPrototype{}, std::shared_ptr<const std::vector<HandSet>>{},
                                   std::move(goals), static_cast<int>(held.size()), match.GetMovements());

    SolverSnapshot snapshot{SolverLevelBuilder::Build(*grid->GetBoard(), tiles, prototype,
                                                      controller.GetMinAmountToRefill()),
                            SolverState{}};
    SolverState& state = snapshot.state;
    // Must come before the fields below, as it overwrites the whole state.
    state = snapshot.level.board;
    state.hand.assign(held.size(), -1);
    state.orientations.assign(held.size(), 0);
    // With tiles in spots 0 and 2 of three, spotOfTile is {0, 2}, the hand becomes {0, -1, 1} and
    // nextTile is 2, the first tile of the queue.
    for (std::size_t tile = 0; tile < spotOfTile.size(); ++tile) {
        const auto spot = static_cast<std::size_t>(spotOfTile[tile]);
        state.hand[spot] = static_cast<std::int16_t>(tile);
        state.orientations[spot] = static_cast<std::int8_t>(snapshot.level.tiles[tile].orientation);
    }
    state.freeSpots.clear();
    for (const int spot : aux->FreeSpots()) {
        state.freeSpots.push_back(static_cast<std::int8_t>(spot));
    }
    state.nextTile = static_cast<std::int16_t>(spotOfTile.size());
    state.goals.clear();
    for (int index = 0; index < match.GoalsCount(); ++index) {
        state.goals.push_back(match.GetGoal(index).GoalState.GetCurrentValue());
    }
    state.movesLeft = std::max(match.GetMovements(), 0);
    state.outcome = SolverState::Outcome::Playing;
    return snapshot;
}

} // namespace Tarnwick::Game
