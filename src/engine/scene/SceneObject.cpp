/*
 * Holds a scene object's active flag and its list of components, and turns changes to either into
 * lifecycle refreshes. Whether an object is active in the hierarchy is not stored but worked out
 * on demand by climbing the transforms. A changed flag refreshes the components of the whole
 * subtree, while a new component is linked to its object first and then refreshed alone.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/util/ArrayPool.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Engine {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInHierarchy() const
{
    if (IsDestroyed() || _scene == nullptr || !_scene->IsRunning()) {
        return false;
    }
    // The climb starts at the object's own transform, so its own flag is tested along with its
    // ancestors'.
    for (const Transform* transform = _transform; transform != nullptr; transform = transform->GetParent()) {
        if (!transform->GetSceneObject()._activeSelf) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active) {
        return;
    }
    // The flag must change before the refresh, because the hierarchy test reads it.
    _activeSelf = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation()
{
    // Until the scene runs, a changed flag is only stored.
    if (_scene == nullptr || !_scene->IsRunning()) {
        return;
    }
    // Parents before children, each object's components in order. The components as they are
    // when the object's turn comes (a moment may add or remove some), copied into pooled scratch
    // so that showing and hiding objects allocates nothing.
    VisitSubtree(true, [](const SceneObject& object) {
        // The copied shared pointers also keep each component alive while its moments run, even if
        // one is removed from the list meanwhile.
        ArrayLease<std::shared_ptr<Component>> components =
            ArrayPool<std::shared_ptr<Component>>::Shared().Rent(object._components.size());
        std::copy(object._components.begin(), object._components.end(), components.begin());
        for (const auto& component : components) {
            ComponentLifecycle::Refresh(*component);
        }
        return true;
    });
}

Component* SceneObject::AddComponent(const TypeInfo& type)
{
    std::shared_ptr<Object> created = type.Create();
    auto component = std::dynamic_pointer_cast<Component>(created);
    // The cast gives null both for an object of another kind and for a null result of Create;
    // nothing has been attached yet.
    if (!component) {
        throw std::invalid_argument(type.Name() + " is not a component type that can be created");
    }
    return AddComponentInstance(std::move(component));
}

Component* SceneObject::AddComponentInstance(std::shared_ptr<Component> component)
{
    if (IsDestroyed()) {
        throw std::logic_error("cannot add a component to the destroyed object " + GetName());
    }
    // Owner, order and list entry are set before the refresh, so a component woken by it can
    // already reach its object and be found there.
    component->_sceneObject = this;
    component->_sceneOrder = Scene::NextSceneOrder();
    _components.push_back(component);
    ComponentLifecycle::Refresh(*component);
    return component.get();
}

void SceneObject::Register(TypeRegistry& registry)
{
    registry.RegisterObject<SceneObject, Object>("SceneObject")
        .Method("SetActive", &SceneObject::SetActive)
        .MethodFn<bool>("IsActiveSelf", [](SceneObject& self) { return self.IsActiveSelf(); })
        .MethodFn<bool>("IsActiveInHierarchy", [](SceneObject& self) { return self.IsActiveInHierarchy(); })
        .MethodFn<std::string>("GetName", [](SceneObject& self) { return self.GetName(); })
        .MethodFn<void, std::string>("SetName", [](SceneObject& self, const std::string& name) { self.SetName(name); });
}

} // namespace Tarnwick::Engine
