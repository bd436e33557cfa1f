/*
 * Lays dealt tiles out along a box and records which spot holds which tile. _spotsAmount sets the
 * geometry and _handPieces the occupancy; they can differ in length, so each method checks the one
 * it depends on, and AddTile needs both to cover the spot. The positions are computed on request,
 * so tiles already in place follow a changed box only when PlaceHeldTiles runs.
 */
#include "game/level/LevelHand.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/tile/TileController.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Game {

// The list never shrinks: going from 5 spots to 3 keeps entries 3 and 4, which GetCount still
// counts though GetSpotPosition now rejects them.
void LevelHand::SetSpotsAmount(int amount)
{
    if (amount < 0) {
        throw std::invalid_argument("LevelHand on \"" + GetObjectName() + "\" needs 0 spots or more, not " +
                                    std::to_string(amount));
    }
    _spotsAmount = amount;
    if (_handPieces.size() < static_cast<std::size_t>(amount)) {
        _handPieces.resize(static_cast<std::size_t>(amount));
    }
}

// Takes the list as it is, without moving or reparenting a tile. After a list shorter than the
// spot amount, AddTile throws for the spots beyond its end.
void LevelHand::SetHandTiles(std::vector<Engine::Ref<TileController>> tiles)
{
    _handPieces = std::move(tiles);
}

int LevelHand::GetCount() const
{
    int count = 0;
    for (const Engine::Ref<TileController>& piece : _handPieces) {
        // A tile destroyed while in its spot still holds the spot until it is removed.
        count += piece.WasAssigned() ? 1 : 0;
    }
    return count;
}

void LevelHand::AddTile(int spotIndex, TileController& target)
{
    // Both calls that can reject the spot run before the tile is touched.
    const glm::vec3 position = GetSpotPosition(spotIndex);
    Engine::Ref<TileController>& piece = Piece(spotIndex);
    Engine::Transform& transform = target.GetTransform();
    transform.SetPosition(position);
    if (!transform.SetParent(&GetTransform(), true)) {
        throw std::invalid_argument("LevelHand on \"" + GetObjectName() + "\" cannot hold tile \"" +
                                    target.GetObjectName() + "\": it is in another scene or holds the hand");
    }
    // Local scale is relative to the parent, so it is set once the hand is the parent. The entry
    // is written last, so a refused parent leaves the spot's record unchanged.
    transform.SetLocalScale(glm::vec3(_targetScale));
    piece = Engine::Ref<TileController>(&target);
}

void LevelHand::RemoveTile(int spotIndex)
{
    Engine::Ref<TileController>& piece = Piece(spotIndex);
    // A destroyed tile has nothing to detach, but its entry is still cleared below.
    if (TileController* tile = piece.Get()) {
        tile->GetTransform().SetParent(nullptr, true);
    }
    piece.Reset();
}

glm::vec3 LevelHand::GetSpotPosition(int index) const
{
    if (index < 0 || index >= _spotsAmount) {
        throw std::out_of_range("LevelHand on \"" + GetObjectName() + "\" has no spot " + std::to_string(index) +
                                " (it has " + std::to_string(_spotsAmount) + ")");
    }
    const glm::vec3 extents = _bounds.GetExtents();
    const bool column = extents.z > extents.x;
    const float halfLength = column ? extents.z : extents.x;
    // With extents.x 3, extents.z 1 and 3 spots, a slice is 2 long and the offsets are -2, 0 and
    // 2. Zero spots never reach this division, because the range check rejects every index.
    const float slice = 2.0f * halfLength / static_cast<float>(_spotsAmount);
    const float offset = (static_cast<float>(index) + 0.5f) * slice - halfLength;
    const glm::vec3 along = column ? glm::vec3(0.0f, 0.0f, -offset) : glm::vec3(offset, 0.0f, 0.0f);
    return GetTransform().GetPosition() + _bounds.GetCenter() + along;
}

void LevelHand::PlaceHeldTiles()
{
    for (int spot = 0; spot < _spotsAmount && static_cast<std::size_t>(spot) < _handPieces.size(); ++spot) {
        if (TileController* tile = _handPieces[static_cast<std::size_t>(spot)].Get()) {
            tile->GetTransform().SetPosition(GetSpotPosition(spot));
            tile->GetTransform().SetLocalScale(glm::vec3(_targetScale));
        }
    }
}

// Checks the list length, not _spotsAmount, so RemoveTile can still free an entry left over from a
// larger hand.
Engine::Ref<TileController>& LevelHand::Piece(int spotIndex)
{
    if (spotIndex < 0 || static_cast<std::size_t>(spotIndex) >= _handPieces.size()) {
        throw std::out_of_range("LevelHand on \"" + GetObjectName() + "\" lists no tile entry for spot " +
                                std::to_string(spotIndex) + " (_handPieces has " +
                                std::to_string(_handPieces.size()) + ")");
    }
    return _handPieces[static_cast<std::size_t>(spotIndex)];
}

void LevelHand::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelHand, Engine::Component>("LevelHand")
        .Field("_targetScale", &LevelHand::_targetScale)
        .Field("_spotsAmount", &LevelHand::_spotsAmount)
        .Field("_bounds", &LevelHand::_bounds)
        .Field("_handPieces", &LevelHand::_handPieces);
}

} // namespace Tarnwick::Game
