#pragma once

#include "engine/core/Ref.h"
#include "game/level/HandTileQueue.h"
#include "game/level/LevelController.h"

#include <vector>

namespace Tarnwick::Game {

class LevelHand;
class TileController;

// The hand's bookkeeping: which tile sits in which spot of the LevelHand, which spots are free,
// and the tiles still to deal. Free spots are handed out last freed first; a new HandAux frees
// the spots 0 to SpotsAmount - 1 in that order, so the first tile dealt takes the last spot.
class LevelController::HandAux {
public:
    // Over the hand's current SpotsAmount.
    explicit HandAux(LevelHand& levelHand);

    // The number of tiles not dealt yet.
    int QueueSize() const { return _handQueue.Count(); }
    // The tiles not dealt yet, the next one first.
    const HandTileQueue& Queue() const { return _handQueue; }
    // The number of tiles in the hand.
    int HandAmount() const { return static_cast<int>(_dictionary.size()); }
    // Whether the tile sits in a spot of the hand.
    bool Contains(const TileController& tile) const;
    // The free spots; the next tile dealt takes the last one.
    const std::vector<int>& FreeSpots() const { return _spotsAvailable; }

    void Enqueue(Engine::Ref<TileController> tile) { _handQueue.Enqueue(std::move(tile)); }
    // Deals queued tiles into free spots while there are both; returns them in dealing order.
    std::vector<Engine::Ref<TileController>> Refill();
    // Puts the tile in the most recently freed spot. A tile already in the hand stays where it
    // is. Throws std::logic_error when no spot is free.
    void AddTile(TileController& tile) { Add(tile); }
    // Frees the tile's spot and takes the tile out of the hand; a tile not in the hand is ignored.
    void RemoveTile(const TileController& tile);
    // Deals the next queued tile into a free spot: true and the tile, or false and none when the
    // queue is empty. Queued tiles that have been destroyed meanwhile are dropped. Throws
    // std::logic_error, leaving the queue as it was, when a tile is queued but no spot is free.
    bool TryNext(Engine::Ref<TileController>& tile);
    Engine::Ref<TileController> Next();

private:
    struct Placement {
        Engine::Ref<TileController> tile;
        int spot;
    };

    void Add(TileController& tile);
    void RequireFreeSpot(const TileController& tile) const;
    // The entry of the tile in _dictionary, or -1.
    int Find(const TileController& tile) const;
    LevelHand& Hand() const;

    Engine::Ref<LevelHand> _levelHand;
    HandTileQueue _handQueue;
    // Free spot indices; the last one is handed out first.
    std::vector<int> _spotsAvailable;
    // Which tile sits in which spot. A hand has a handful of spots: a short list searched in
    // order does.
    std::vector<Placement> _dictionary;
};

} // namespace Tarnwick::Game
