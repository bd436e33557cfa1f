#pragma once

#include "engine/core/Ref.h"
#include "engine/geometry/Bounds.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class TileController;

// The strip below (or beside) the board where the dealt tiles wait. Its box is divided along its
// longer side into SpotsAmount equal slices: a box wider along world x than along z is a row,
// spot 0 at the smallest x; a deeper one is a column, spot 0 at the largest z (the top, as the
// board's camera sees it). A tile in a spot stands at the middle of its slice, as a child of the
// hand, at the hand's tile scale.
class LevelHand final : public Engine::Component {
public:
    float GetTargetScale() const { return _targetScale; }
    void SetTargetScale(float scale) { _targetScale = scale; }

    // The box along which the spots lie; its centre is an offset from the hand's world position,
    // with no rotation or scale applied.
    const Engine::Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }

    int GetSpotsAmount() const { return _spotsAmount; }
    // Also grows HandTiles to one entry per spot when it is shorter. Throws
    // std::invalid_argument for a negative amount, changing nothing.
    void SetSpotsAmount(int amount);

    // The tile in each spot, by spot index; none for a free spot.
    const std::vector<Engine::Ref<TileController>>& GetHandTiles() const { return _handPieces; }
    void SetHandTiles(std::vector<Engine::Ref<TileController>> tiles);

    // The number of spots that hold a tile (counted, so that it always agrees with HandTiles).
    int GetCount() const;

    // Puts the tile in the spot: it moves to the spot's position, becomes a child of the hand
    // (keeping its world position) and takes the hand's tile scale. A tile that the spot held
    // before is forgotten, not moved. Throws std::out_of_range for a spot that the hand does not
    // have, changing nothing, and std::invalid_argument for a tile that cannot be the hand's child
    // (another scene, or an ancestor of the hand).
    void AddTile(int spotIndex, TileController& target);
    // Frees the spot: its tile leaves the hand (keeping its world position). A free spot stays
    // free. Throws std::out_of_range for a spot that the hand does not have.
    void RemoveTile(int spotIndex);

    // The world position of a spot. Throws std::out_of_range unless 0 <= index < SpotsAmount.
    glm::vec3 GetSpotPosition(int index) const;
    // Moves every tile the spots hold to its spot's position at the hand's tile scale: for a box
    // that has changed shape or size (a row turned into a column).
    void PlaceHeldTiles();

    // Registers "LevelHand" with its fields "_targetScale", "_spotsAmount", "_bounds" and
    // "_handPieces".
    static void Register(Engine::TypeRegistry& registry);

private:
    // Throws std::out_of_range unless the spot has an entry in HandTiles.
    Engine::Ref<TileController>& Piece(int spotIndex);

    float _targetScale = 1.0f;
    int _spotsAmount = 1;
    Engine::Bounds _bounds;
    std::vector<Engine::Ref<TileController>> _handPieces;
};

} // namespace Tarnwick::Game
