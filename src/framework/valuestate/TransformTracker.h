#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

class TransformDataSO;

// Registers its own transform with a TransformDataSO while it lives: when it is created it makes
// `_transformData` track its transform; when it is destroyed it makes it track none, unless
// another tracker has taken the asset over in the meantime.
class TransformTracker final : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<TransformDataSO> _transformData;
};

} // namespace Tarnwick::Framework
