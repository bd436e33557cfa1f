#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Tarnwick::Engine {

class TypeRegistry;

// Shows and hides scene objects (activates and deactivates them), for content to call from
// bindable callback entries: a highlight that appears on a spot, a glow around a terminal.
// Put it on an object that stays active (a parent of the targets), so that it can show them again.
class VisibilitySwitch final : public Component {
public:
    std::vector<Ref<SceneObject>>& Targets() { return _targets; }

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    // Shows them when the first target is hidden, hides them otherwise.
    void Toggle();

    static void Register(TypeRegistry& registry);

private:
    std::vector<Ref<SceneObject>> _targets;
};

} // namespace Tarnwick::Engine
