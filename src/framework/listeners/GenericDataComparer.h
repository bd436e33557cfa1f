#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "framework/listeners/DataComparer.h"

namespace Tarnwick::Framework {

// Compares asset objects by identity; SetData replaces the stored one (content: "SetData").
class GenericDataComparer final : public DataComparer<Engine::Ref<Engine::AssetObject>> {
public:
    void SetData(Engine::Ref<Engine::AssetObject> data);

    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
