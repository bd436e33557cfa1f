#pragma once

#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Marks a component as something that can stand on the board: spots, terminals, blocks and the
// collectables laid on a cell derive from it. It has no behaviour of its own and is never added
// by itself.
class BoardTile : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    BoardTile() = default;
};

} // namespace Tarnwick::Game
