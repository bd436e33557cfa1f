/*
 * Gives components their enabled state, their links to the owning scene object and the base frame
 * moments. The links need a scene object to be attached first, except GetScene and
 * IsActiveAndEnabled, which accept having none.
 */
#include "engine/scene/Component.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

Component::Component() = default;
Component::~Component() = default;

void Component::Update()
{
    // Reached when a class has no Update of its own; an override that calls it sets the flag too,
    // and its scene would then stop updating it.
    _inheritsUpdate = true;
}

void Component::LateUpdate()
{
    _inheritsLateUpdate = true;
}

Transform& Component::GetTransform() const
{
    return _sceneObject->GetTransform();
}

Scene* Component::GetScene() const
{
    return _sceneObject != nullptr ? _sceneObject->GetScene() : nullptr;
}

const std::string& Component::GetObjectName() const
{
    return _sceneObject->GetName();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && !IsDestroyed() && _sceneObject != nullptr && _sceneObject->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Runs after the flag is stored, so that it sees the new state.
    ComponentLifecycle::Refresh(*this);
}

void Component::Register(TypeRegistry& registry)
{
    registry.RegisterObject<Component, Object>("Component")
        .Field("enabled", &Component::_enabled)
        .Method("SetEnabled", &Component::SetEnabled)
        .MethodFn<bool>("IsEnabled", [](Component& self) { return self.IsEnabled(); });
}

} // namespace Tarnwick::Engine
