#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBoardItem.h"

namespace Tarnwick::Game {

class ColorPrototypeSO;

// One coloured block on the board or in a tile. Colours compare by asset identity.
class IBlock : public IBoardItem {
public:
    virtual const Engine::Ref<ColorPrototypeSO>& GetColor() const = 0;
    virtual void Explode() = 0;
    virtual void SetGlowState(bool state) = 0;
};

} // namespace Tarnwick::Game
