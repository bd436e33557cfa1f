#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Shows `_message` (a scene object holding a short line such as "Progress could not be saved")
// while the last save of the current key-value store (KeyValueStores) has failed, and hides it
// again once a save succeeds. The reason is in the log, where the saver wrote it. Checked every
// frame: one comparison, nothing allocated.
//
//     {"$type": "SaveFailureNotice", "_message": {"$ref": "#saveFailureMessage"}}
class SaveFailureNotice final : public Engine::Component {
public:
    // Registers "SaveFailureNotice" with "_message".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(bool shown);

    Engine::Ref<Engine::SceneObject> _message;
    bool _shown = false;
};

} // namespace Tarnwick::Framework
