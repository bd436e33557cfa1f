/*
 * Decides which moment a component is due by comparing flags kept on the component with the active
 * state of its object. Refresh handles waking, enabling and disabling and passes the component to
 * the scene's start queue; CallStart then sets the flag that CallUpdate and CallLateUpdate test.
 * Awake, OnEnable, OnDisable and Start run only after their flag has changed, so a moment that
 * leads back into Refresh does not run a second time.
 */
#include "engine/scene/ComponentLifecycle.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {

void ComponentLifecycle::Refresh(Component& component)
{
    Scene* scene = component.GetScene();
    if (scene == nullptr || !scene->IsRunning() || component.IsDestroyed()) {
        return;
    }
    if (!component._sceneObject->IsActiveInHierarchy()) {
        if (component._callbacksEnabled) {
            component._callbacksEnabled = false;
            scene->Guard(component, "OnDisable", [&] { component.OnDisable(); });
        }
        return;
    }
    // A component whose object was inactive until now is awoken here on its first active refresh,
    // which may be long after it was added.
    if (!component._awake) {
        component._awake = true;
        scene->RegisterComponent(component);
        scene->Guard(component, "Awake", [&] { component.Awake(); });
        if (component.IsDestroyed()) {
            return;
        }
    }
    // Read after Awake, which may have disabled the component or deactivated its object; OnEnable
    // then does not follow.
    bool shouldBeEnabled = component._enabled && component._sceneObject->IsActiveInHierarchy();
    if (shouldBeEnabled && !component._callbacksEnabled) {
        component._callbacksEnabled = true;
        // Does nothing right after registration, which has already queued the start; it matters
        // for a component enabled again before it ever started.
        scene->QueueStart(component);
        scene->Guard(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!shouldBeEnabled && component._callbacksEnabled) {
        component._callbacksEnabled = false;
        scene->Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void ComponentLifecycle::TearDown(Component& component)
{
    if (component.IsDestroyed()) {
        return;
    }
    Scene* scene = component.GetScene();
    if (scene != nullptr && component._callbacksEnabled) {
        component._callbacksEnabled = false;
        scene->Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (scene != nullptr && component._awake) {
        scene->Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // Comes last, so that the component does not yet read as destroyed inside OnDisable and
    // OnDestroy.
    ObjectLifetime::MarkDestroyed(component);
}

void ComponentLifecycle::CallStart(Component& component)
{
    if (component._started || component.IsDestroyed() || !component.IsActiveAndEnabled()) {
        return;
    }
    // Set before the call, so a Start that throws is not tried again.
    component._started = true;
    component.GetScene()->Guard(component, "Start", [&] { component.Start(); });
}

void ComponentLifecycle::CallUpdate(Scene& scene, Component& component)
{
    if (component._started && component._callbacksEnabled && !component.IsDestroyed()) {
        scene.Guard(component, "Update", [&] { component.Update(); });
    }
}

void ComponentLifecycle::CallLateUpdate(Scene& scene, Component& component)
{
    if (component._started && component._callbacksEnabled && !component.IsDestroyed()) {
        scene.Guard(component, "LateUpdate", [&] { component.LateUpdate(); });
    }
}

} // namespace Tarnwick::Engine
