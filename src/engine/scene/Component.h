#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace Tarnwick::Engine {

class SceneObject;
class Transform;
class Scene;
class TypeRegistry;

// A behaviour attached to a scene object. The engine calls its moments in this order:
//
//   Awake      once, when the component first becomes part of an active hierarchy (at scene load,
//              at AddComponent, or at Instantiate), before OnEnable;
//   OnEnable   each time it becomes enabled and active in the hierarchy;
//   Start      once, before its first Update: at the start of the next frame's update phase;
//   Update     every frame while enabled and active, in the scene's component order (the order the
//              components were created in);
//   LateUpdate every frame after every Update and the routines;
//   OnDisable  each time it stops being enabled and active (also just before OnDestroy);
//   OnDestroy  once, when the component or its scene object is destroyed (at the end of the frame
//              in which Destroy was asked, or when its scene unloads), if it was ever awoken.
//
// Components in a template (an object not in a running scene) receive no moments.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;
    Scene* GetScene() const;

    // The component's name is its scene object's name.
    const std::string& GetObjectName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its scene object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return _awake; }
    bool IsStarted() const { return _started; }
    // Grows with each component added to a scene object: orders an object's components.
    std::uint64_t GetSceneOrder() const { return _sceneOrder; }

    static void Register(TypeRegistry& registry);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base moments do nothing but note that the component's class has none of its own, so
    // that its scene stops calling them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class ComponentLifecycle;

    SceneObject* _sceneObject = nullptr;
    std::uint64_t _sceneOrder = 0;
    std::uint64_t _awakeOrder = 0; // the scene's order of first Awakes: Starts run in it
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _callbacksEnabled = false; // OnEnable ran and OnDisable has not
    bool _destroyQueued = false;
    bool _startQueued = false; // waiting in its scene's list of components to start
    bool _inheritsUpdate = false;     // its Update is the base's (seen when first called)
    bool _inheritsLateUpdate = false; // likewise LateUpdate
};

} // namespace Tarnwick::Engine
