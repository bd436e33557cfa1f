/*
 * Applies one active state to a list of scene objects. Show, Hide and Toggle all end in
 * SetVisible, which skips targets that no longer resolve.
 */
#include "engine/render/VisibilitySwitch.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

void VisibilitySwitch::SetVisible(bool visible)
{
    for (const Ref<SceneObject>& target : _targets) {
        if (SceneObject* object = target.Get()) {
            object->SetActive(visible);
        }
    }
}

void VisibilitySwitch::Toggle()
{
    for (const Ref<SceneObject>& target : _targets) {
        if (const SceneObject* object = target.Get()) {
            // The first target that resolves decides for all: with the first hidden and the second
            // shown, both end up shown. Its own flag is read, so an inactive parent has no
            // influence.
            SetVisible(!object->IsActiveSelf());
            return;
        }
    }
}

void VisibilitySwitch::Register(TypeRegistry& registry)
{
    registry.RegisterObject<VisibilitySwitch, Component>("VisibilitySwitch")
        .Field("targets", &VisibilitySwitch::_targets)
        .Method("Show", &VisibilitySwitch::Show)
        .Method("Hide", &VisibilitySwitch::Hide)
        .Method("SetVisible", &VisibilitySwitch::SetVisible)
        .Method("Toggle", &VisibilitySwitch::Toggle);
}

} // namespace Tarnwick::Engine
