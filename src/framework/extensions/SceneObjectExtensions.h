#pragma once

#include "engine/scene/SceneObject.h"

namespace Tarnwick::Framework {

class SceneObjectExtensions {
public:
    // The scene object's own T component if it has one, else the first T among its active
    // descendants (depth first), else nullptr. An absent or destroyed scene object has none.
    template <class T>
    static T* GetComponentSelfOrInChildren(const Engine::SceneObject* sceneObject)
    {
        if (sceneObject == nullptr || sceneObject->IsDestroyed()) {
            return nullptr;
        }
        if (T* own = sceneObject->GetComponent<T>()) {
            return own;
        }
        return sceneObject->GetComponentInChildren<T>();
    }
};

} // namespace Tarnwick::Framework
