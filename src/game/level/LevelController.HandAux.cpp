/*
 * Keeps three lists in step: tiles waiting in the queue, free spot indices, and pairs of tile and
 * spot. Dealing moves a tile from the queue through Add into a spot, while RemoveTile gives the
 * spot back to the end of the free list. Each change is also passed on to the LevelHand, which
 * holds the tiles by spot.
 */
#include "game/level/LevelController.HandAux.h"

#include "game/board/RequiredReference.h"
#include "game/level/LevelHand.h"
#include "game/tile/TileController.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Game {

namespace {
constexpr int InitialQueueCapacity = 4;
}

LevelController::HandAux::HandAux(LevelHand& levelHand)
    : _levelHand(&levelHand), _handQueue(InitialQueueCapacity)
{
    // Read once: a later change of the hand's spot count does not reach the free list, so the
    // count must be set before this object is made.
    const int spots = levelHand.GetSpotsAmount();
    _spotsAvailable.reserve(static_cast<std::size_t>(spots));
    _dictionary.reserve(static_cast<std::size_t>(spots));
    for (int spot = 0; spot < spots; ++spot) {
        _spotsAvailable.push_back(spot);
    }
}

bool LevelController::HandAux::Contains(const TileController& tile) const
{
    return Find(tile) >= 0;
}

std::vector<Engine::Ref<TileController>> LevelController::HandAux::Refill()
{
    std::vector<Engine::Ref<TileController>> dealt;
    Engine::Ref<TileController> tile;
    // Free spots are tested first, so a full hand ends the loop instead of making TryNext throw.
    while (!_spotsAvailable.empty() && TryNext(tile)) {
        dealt.push_back(tile);
    }
    return dealt;
}

void LevelController::HandAux::RemoveTile(const TileController& tile)
{
    const int entry = Find(tile);
    if (entry < 0) {
        return;
    }
    // Copied out because the erase below destroys the entry.
    const int spot = _dictionary[static_cast<std::size_t>(entry)].spot;
    Hand().RemoveTile(spot);
    _dictionary.erase(_dictionary.begin() + entry);
    _spotsAvailable.push_back(spot);
}

bool LevelController::HandAux::TryNext(Engine::Ref<TileController>& tile)
{
    tile.Reset();
    while (!_handQueue.IsEmpty() && _handQueue.Peek().IsNone()) {
        _handQueue.Dequeue();
    }
    if (_handQueue.IsEmpty()) {
        return false;
    }
    // Checked before the tile leaves the queue, so that a full hand loses no tile.
    RequireFreeSpot(*_handQueue.Peek());
    tile = _handQueue.Dequeue();
    Add(*tile);
    return true;
}

Engine::Ref<TileController> LevelController::HandAux::Next()
{
    Engine::Ref<TileController> tile;
    TryNext(tile);
    return tile;
}

void LevelController::HandAux::Add(TileController& tile)
{
    // Comes before the spot check, so adding a tile that already sits in a full hand does not
    // throw.
    if (Contains(tile)) {
        return;
    }
    RequireFreeSpot(tile);
    const int spot = _spotsAvailable.back();
    // The free list changes after the hand accepts the tile, so an exception here does not lose
    // the spot.
    Hand().AddTile(spot, tile);
    _spotsAvailable.pop_back();
    _dictionary.push_back(Placement{Engine::Ref<TileController>(&tile), spot});
}

void LevelController::HandAux::RequireFreeSpot(const TileController& tile) const
{
    if (_spotsAvailable.empty()) {
        throw std::logic_error("the hand on \"" + Hand().GetObjectName() + "\" has no free spot for tile \"" +
                               tile.GetObjectName() + "\"");
    }
}

int LevelController::HandAux::Find(const TileController& tile) const
{
    for (std::size_t entry = 0; entry < _dictionary.size(); ++entry) {
        // Tiles are matched by address, so two alike tiles remain distinct.
        if (_dictionary[entry].tile.Get() == &tile) {
            return static_cast<int>(entry);
        }
    }
    return -1;
}

LevelHand& LevelController::HandAux::Hand() const
{
    return RequiredReference::GetLive(_levelHand, "the level hand");
}

} // namespace Tarnwick::Game
