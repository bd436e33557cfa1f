#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Holds an asset for the components on its scene object and below it, which find it through
// ComponentExtensions instead of each referring to the asset themselves.
class DataHolder final : public Engine::Component {
public:
    const Engine::Ref<Engine::AssetObject>& Data() const { return _dataObject; }

    // Registers "DataHolder" with the field "_dataObject" and the method "Data".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::AssetObject> _dataObject;
};

} // namespace Tarnwick::Framework
