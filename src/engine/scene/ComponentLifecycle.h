#pragma once

namespace Tarnwick::Engine {

class Component;
class Scene;

// Brings a component's awake and enabled moments in line with its state: awakes it the first
// time it is active in a running scene, calls OnEnable when it becomes enabled and active, and
// OnDisable when it stops being so. Every change of an enabled or active flag goes through here.
class ComponentLifecycle {
public:
    static void Refresh(Component& component);
    // Calls OnDisable (when enabled) and OnDestroy (when awoken); the component then reads as
    // destroyed.
    static void TearDown(Component& component);
    static void CallStart(Component& component);
    // Per-frame moments of a component of `scene`.
    static void CallUpdate(Scene& scene, Component& component);
    static void CallLateUpdate(Scene& scene, Component& component);
};

} // namespace Tarnwick::Engine
