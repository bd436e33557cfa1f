#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/EnabledComponents.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class Component;
class Object;
class SceneObject;
class Transform;

// Owns scene objects and runs their components' moments.
//
// A running scene (`Running`) calls the moments; a template store (`Template`) only holds objects
// to be cloned and calls nothing: the asset database keeps each loaded template file in one.
//
// Frame order, driven by the application: RunStarts (components created since the last frame),
// RunUpdates, then (after routines) RunLateUpdates, then FlushDestroyed (deferred destroys).
class Scene {
public:
    enum class Mode { Running, Template };

    Scene(std::string name, Mode mode);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& GetName() const { return _name; }
    Mode GetMode() const { return _mode; }
    bool IsRunning() const { return _mode == Mode::Running && !_unloaded; }
    // Where the scene was loaded from (its content path), empty for a scene made in code.
    const std::string& GetPath() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

    // A new root object with a Transform. In a running scene its components are awoken as they
    // are added.
    SceneObject& CreateObject(std::string name);

    // Every object of the scene in creation order (including ones queued for destruction).
    const std::vector<std::shared_ptr<SceneObject>>& Objects() const { return _objects; }
    std::vector<SceneObject*> RootObjects() const;
    // The first object with this name at any depth, or nullptr.
    SceneObject* FindObject(const std::string& name) const;

    // Copies `original`'s whole tree into this scene, under `parent` (or as a root), keeping the
    // original's local position, rotation and scale. References from the copied fields to objects
    // inside the tree are remapped to the copies; all others are kept. In a running scene every
    // copied component is awoken and enabled at once, in tree order.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // Copies several trees at once as roots of this scene, remapping references between all of
    // them (a scene loaded from content is instantiated this way from its template).
    std::vector<SceneObject*> InstantiateAll(const std::vector<const SceneObject*>& originals);

    // Destroys a scene object (with its subtree) or a component at the end of the frame.
    void Destroy(Object& target);
    // Destroys at once (tools and tests; never from inside a component moment of the target).
    void DestroyImmediate(Object& target);

    // Frame moments.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();

    // Takes the whole scene down: OnDisable and OnDestroy of every component, then every object
    // reads as destroyed.
    void Unload();

    // Reports exceptions escaping component moments: the frame loop logs them and carries on
    // with the next component. Without a handler the exception propagates.
    using ErrorHandler = std::function<void(const Component&, const char* moment, std::exception_ptr)>;
    void SetErrorHandler(ErrorHandler handler) { _errorHandler = std::move(handler); }

    // Called by scene objects and components when a component joins the scene.
    void RegisterComponent(Component& component);
    // Called when a component that has not started becomes enabled: it starts in the next
    // RunStarts. (A component that is disabled when its turn to start comes is not kept waiting:
    // enabling it queues it again.)
    void QueueStart(Component& component);
    // Runs a component moment with the error handler.
    template <class F>
    void Guard(const Component& component, const char* moment, F&& call);

    // Awakes and enables the components of a freshly built subtree (content loading, Instantiate).
    void ActivateSubtree(SceneObject& root);

    // The enabled components of kind T, for the kinds that each frame needs to reach fast
    // (renderers, canvases, lights): such a component lists itself in OnEnable and leaves in
    // OnDisable. In the scene's order (see EnabledComponents). T names the list only; the items
    // are the components that listed themselves under it.
    template <class T>
    void ListEnabled(T& component)
    {
        EnabledList(ListKind<T>()).Add(component);
    }
    template <class T>
    void UnlistEnabled(T& component)
    {
        EnabledList(ListKind<T>()).Remove(component);
    }
    template <class T>
    const std::vector<Component*>& Enabled() const
    {
        static const std::vector<Component*> none;
        const std::size_t kind = ListKind<T>();
        return kind < _enabled.size() ? _enabled[kind].Items() : none;
    }

    // The next number of the program-wide order that objects and components are added in.
    static std::uint64_t NextSceneOrder();

private:
    friend class SceneObject;

    SceneObject& AddObject(std::shared_ptr<SceneObject> object);
    std::vector<SceneObject*> CopyTrees(const std::vector<const SceneObject*>& originals);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const;
    void CompactComponents();
    template <class Call, class Inherits>
    void RunFrameMoment(std::vector<Component*>& components, Call call, Inherits inherits);
    EnabledComponents& EnabledList(std::size_t kind);
    static std::size_t NewListKind();
    template <class T>
    static std::size_t ListKind()
    {
        static const std::size_t kind = NewListKind();
        return kind;
    }

    std::string _name;
    std::string _path;
    Mode _mode;
    bool _unloaded = false;
    std::vector<std::shared_ptr<SceneObject>> _objects;
    // Components in creation order (but transforms, which have no per-frame moments); updates
    // walk these by index, so components created during an update are appended and first
    // updated after their Start. A component whose class has no Update (LateUpdate) of its own
    // leaves the list once the base moment has been called.
    std::vector<Component*> _components;
    std::vector<Component*> _lateComponents;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _starting; // the components RunStarts is going through
    std::uint64_t _awakened = 0;
    bool _startsOutOfOrder = false; // some were queued again after later ones
    std::vector<Ref<Object>> _pendingDestroy;
    bool _componentsDirty = false;
    std::vector<EnabledComponents> _enabled;
    ErrorHandler _errorHandler;
};

template <class F>
void Scene::Guard(const Component& component, const char* moment, F&& call)
{
    if (!_errorHandler) {
        call();
        return;
    }
    try {
        call();
    } catch (...) {
        _errorHandler(component, moment, std::current_exception());
    }
}

} // namespace Tarnwick::Engine
