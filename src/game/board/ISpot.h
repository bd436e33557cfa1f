#pragma once

#include "engine/core/Ref.h"
#include "engine/geometry/Bounds.h"
#include "game/board/BoardSpotHighlightState.h"
#include "game/board/IBoardItem.h"

namespace Tarnwick::Game {

class ColorPrototypeSO;

// A board cell that can receive a block. It shows a highlight state while a tile is held and the
// colour of a block being dragged over it.
class ISpot : public IBoardItem {
public:
    // The spot's box in world space.
    virtual Engine::Bounds GetIntersectArea() const = 0;
    virtual void ResetProjectionColor() = 0;
    virtual void SetHighlightState(BoardSpotHighlightState state) = 0;
    virtual void SetProjectionColor(const Engine::Ref<ColorPrototypeSO>& color) = 0;
};

} // namespace Tarnwick::Game
