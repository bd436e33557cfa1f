#pragma once

#include "engine/assets/AssetObject.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One kind of collectable. It carries no data: goals compare collectables by this asset's
// identity.
class CollectableSO final : public Engine::AssetObject {
public:
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
