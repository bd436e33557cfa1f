#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Tarnwick::Engine {

class Scene;
class Transform;
class TypeInfo;
class TypeRegistry;

// A node of a scene: a name, an active flag, one Transform and any number of components. Its
// scene owns it; create one with Scene::CreateObject.
class SceneObject final : public Object {
public:
    SceneObject();
    ~SceneObject() override;

    Scene* GetScene() const { return _scene; }
    // Grows with each object added to a scene: the scene's creation order of its objects.
    std::uint64_t GetSceneOrder() const { return _sceneOrder; }
    Transform& GetTransform() const { return *_transform; }

    bool IsActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active, in a scene that runs.
    bool IsActiveInHierarchy() const;
    // Activating runs Awake (first time) and OnEnable of the components that become active in
    // the hierarchy, parents before children; deactivating runs their OnDisable.
    void SetActive(bool active);

    // Adds a component of a registered type. On an object active in a running scene the new
    // component is awoken and enabled at once.
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* AddComponent()
    {
        return static_cast<T*>(AddComponentInstance(std::static_pointer_cast<Component>(OwnObject(new T()))));
    }

    // The first component that is a T (including the Transform), or nullptr.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (!component->IsDestroyed()) {
                if (T* cast = CastComponent<T>(*component)) {
                    return cast;
                }
            }
        }
        return nullptr;
    }
    // Every component that is a T, appended to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& component : _components) {
            if (!component->IsDestroyed()) {
                if (T* cast = CastComponent<T>(*component)) {
                    out.push_back(cast);
                }
            }
        }
    }
    // The first T on this object or its descendants (depth first); inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    static void Register(TypeRegistry& registry);

private:
    // The component as a T, or nullptr. A final component class is recognised by the component's
    // dynamic type alone, without dynamic_cast's walk over the class's bases (which compares
    // type names all the way, and is most of what finding a component costs).
    template <class T>
    static T* CastComponent(Component& component)
    {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    friend class Scene;
    friend class Transform;
    friend class Component;

    Component* AddComponentInstance(std::shared_ptr<Component> component);
    // Re-runs the enabled/disabled moments of the whole subtree after an activation change.
    void RefreshActivation();
    template <class F>
    void VisitSubtree(bool includeInactive, F&& visit) const;

    Scene* _scene = nullptr;
    std::uint64_t _sceneOrder = 0;
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    bool _destroyQueued = false;
    std::vector<std::shared_ptr<Component>> _components;
};

} // namespace Tarnwick::Engine

#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

template <class F>
void SceneObject::VisitSubtree(bool includeInactive, F&& visit) const
{
    if (!includeInactive && !IsActiveInHierarchy()) {
        return;
    }
    if (!visit(*this)) {
        return;
    }
    for (Transform* child : _transform->Children()) {
        child->GetSceneObject().VisitSubtree(includeInactive, visit);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const SceneObject& object) {
        if (found == nullptr) {
            found = object.GetComponent<T>();
        }
        return found == nullptr;
    });
    return found;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    VisitSubtree(includeInactive, [&](const SceneObject& object) {
        object.GetComponents<T>(out);
        return true;
    });
}

template <class T>
T* SceneObject::GetComponentInParent() const
{
    for (const Transform* transform = _transform; transform != nullptr; transform = transform->GetParent()) {
        if (T* found = transform->GetSceneObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Tarnwick::Engine
