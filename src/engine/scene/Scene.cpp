/*
 * Owns the objects through shared pointers in one list, while the update, start and enabled lists
 * hold plain pointers into it. Components enter those lists when they are awoken, and the frame
 * methods walk them. Destroying has two steps: DestroyNow runs the last moments and marks things
 * destroyed, and CompactComponents later drops the plain pointers and only then frees the memory.
 * Cloning likewise builds and links whole trees silently before ActivateSubtree lets any moment
 * run.
 */
#include "engine/scene/Scene.h"

#include "engine/reflection/ObjectFields.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <unordered_map>

namespace Tarnwick::Engine {

namespace {
// Given references to a polymorphic class, typeid yields the type of the actual object, so a base
// class and a class derived from it compare as different.
bool SameDynamicType(const Component& a, const Component& b)
{
    return typeid(a) == typeid(b);
}

// Maps each original object or component to its copy while trees are cloned. A null answer means
// that the original lies outside the copied trees.
class TreeCloneMap final : public CloneMap {
public:
    std::shared_ptr<Object> CopyOf(const Object* original) const override
    {
        auto found = copies.find(original);
        return found == copies.end() ? nullptr : found->second;
    }
    std::unordered_map<const Object*, std::shared_ptr<Object>> copies;
};

} // namespace

Scene::Scene(std::string name, Mode mode) : _name(std::move(name)), _mode(mode) {}

// Numbers start at 1 and are shared by all scenes. Relaxed ordering is enough, because callers
// need only distinct, rising numbers and no other memory is synchronised through the counter.
std::uint64_t Scene::NextSceneOrder()
{
    static std::atomic<std::uint64_t> order{0};
    return order.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Called once for each listed type, by the static in ListKind. The result is an index into every
// scene's _enabled, so it counts up from 0 without gaps.
std::size_t Scene::NewListKind()
{
    static std::atomic<std::size_t> kinds{0};
    return kinds.fetch_add(1, std::memory_order_relaxed);
}

EnabledComponents& Scene::EnabledList(std::size_t kind)
{
    // Kinds are numbered across the program, so a scene may meet kind 4 first and grow from 0 to 5
    // lists, four of them empty. Growing can move the lists, so a reference from an earlier call
    // must not be kept across this one.
    if (kind >= _enabled.size()) {
        _enabled.resize(kind + 1);
    }
    return _enabled[kind];
}

Scene::~Scene()
{
    if (!_unloaded) {
        Unload();
    }
}

SceneObject& Scene::CreateObject(std::string name)
{
    auto object = std::make_shared<SceneObject>();
    object->SetName(std::move(name));
    return AddObject(std::move(object));
}

SceneObject& Scene::AddObject(std::shared_ptr<SceneObject> object)
{
    if (_unloaded) {
        throw std::logic_error("cannot add objects to the unloaded scene " + _name);
    }
    object->_scene = this;
    object->_sceneOrder = NextSceneOrder();
    _objects.push_back(object);
    auto transform = std::make_shared<Transform>();
    // Set before the transform is added as a component, because RegisterComponent compares against
    // this pointer to keep transforms out of the update lists.
    object->_transform = transform.get();
    object->AddComponentInstance(std::move(transform));
    return *object;
}

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
        // Destroyed objects stay in _objects until the next compaction, so they have to be skipped
        // here.
        if (!object->IsDestroyed() && object->GetTransform().GetParent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

SceneObject* Scene::FindObject(const std::string& name) const
{
    for (const auto& object : _objects) {
        if (!object->IsDestroyed() && object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

void Scene::RegisterComponent(Component& component)
{
    // Transforms have no per-frame moments; leaving them out halves the walk of every frame.
    if (&component != component._sceneObject->_transform) {
        _components.push_back(&component);
        _lateComponents.push_back(&component);
    }
    // Awake numbers rise with each registration, so appending here keeps _pendingStart sorted.
    component._awakeOrder = ++_awakened;
    // Makes the QueueStart call that follows in the same Refresh return early, so the component is
    // not queued twice.
    component._startQueued = true;
    _pendingStart.push_back(&component);
}

void Scene::QueueStart(Component& component)
{
    if (component._started || component._startQueued) {
        return;
    }
    component._startQueued = true;
    // Comparing with the last entry is enough, because the list is sorted until this flag is set.
    // If component 3 is enabled again while 7 is last in the queue, 7 > 3 sets the flag and
    // RunStarts sorts before walking.
    _startsOutOfOrder = _startsOutOfOrder || (!_pendingStart.empty() && _pendingStart.back()->_awakeOrder > component._awakeOrder);
    _pendingStart.push_back(&component);
}

// Lists a parent before its children, depth first. Cloning and destruction both go through the
// tree in this order.
void Scene::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const
{
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) {
        CollectSubtree(child->GetSceneObject(), out);
    }
}

SceneObject& Scene::Instantiate(const SceneObject& original, Transform* parent)
{
    SceneObject& copy = *CopyTrees({&original}).front();
    // The parent is set before activation, so that the copy's first Refresh sees the active state
    // of its final place in the hierarchy.
    if (parent != nullptr) {
        copy.GetTransform().SetParent(parent, false);
    }
    ActivateSubtree(copy);
    return copy;
}

std::vector<SceneObject*> Scene::InstantiateAll(const std::vector<const SceneObject*>& originals)
{
    std::vector<SceneObject*> copies = CopyTrees(originals);
    // Activation waits until all trees are copied and linked, so an Awake in the first tree can
    // already follow references into the last.
    for (SceneObject* copy : copies) {
        ActivateSubtree(*copy);
    }
    return copies;
}

// Works in passes: collect the sources, create bare copies, link the hierarchy, then copy the
// fields. No component moment is called here; the caller activates the returned roots, which are
// in the order of the originals.
std::vector<SceneObject*> Scene::CopyTrees(const std::vector<const SceneObject*>& originals)
{
    std::vector<SceneObject*> sources;
    for (const SceneObject* original : originals) {
        if (original->IsDestroyed()) {
            throw std::invalid_argument("cannot clone the destroyed object " + original->GetName());
        }
        // The cast is there only because CollectSubtree hands out non-const pointers; the sources
        // are just read.
        CollectSubtree(const_cast<SceneObject&>(*original), sources);
    }

    // First every object and component, so that references anywhere in the trees can be remapped.
    TreeCloneMap map;
    std::vector<std::pair<const Component*, Component*>> componentPairs;
    for (SceneObject* source : sources) {
        auto copy = std::make_shared<SceneObject>();
        copy->SetName(source->GetName());
        // The flags are written directly, here and for _enabled below, so that copying the state
        // triggers no refresh.
        copy->_activeSelf = source->_activeSelf;
        copy->_scene = this;
        copy->_sceneOrder = NextSceneOrder();
        map.copies.emplace(source, copy);
        for (const auto& component : source->Components()) {
            if (component->IsDestroyed()) {
                continue;
            }
            std::shared_ptr<Component> componentCopy;
            if (dynamic_cast<const Transform*>(component.get()) != nullptr) {
                auto transform = std::make_shared<Transform>();
                copy->_transform = transform.get();
                componentCopy = transform;
            } else {
                const TypeInfo& type = component->GetTypeInfo();
                componentCopy = std::dynamic_pointer_cast<Component>(type.Create());
                const Component& original = *component;
                // A factory that produces a base class of the component would lose the derived
                // part, so the exact type is compared and not just whether a component came back.
                if (!componentCopy || !SameDynamicType(*componentCopy, original)) {
                    throw std::logic_error("the component type " + std::string(typeid(original).name()) +
                                           " is not registered with a factory, so it cannot be cloned");
                }
            }
            componentCopy->_sceneObject = copy.get();
            componentCopy->_sceneOrder = NextSceneOrder();
            componentCopy->_enabled = component->_enabled;
            copy->_components.push_back(componentCopy);
            map.copies.emplace(component.get(), componentCopy);
            componentPairs.emplace_back(component.get(), componentCopy.get());
        }
        _objects.push_back(copy);
    }
    // The hierarchy, in the originals' child order.
    for (SceneObject* source : sources) {
        auto* copy = static_cast<SceneObject*>(map.CopyOf(source).get());
        for (Transform* child : source->GetTransform().Children()) {
            auto* childCopy = static_cast<SceneObject*>(map.CopyOf(&child->GetSceneObject()).get());
            // Only links between parents and children inside the trees are made, so the copy of a
            // root gets no parent here even if its original has one.
            childCopy->_transform->_parent = copy->_transform;
            copy->_transform->_children.push_back(childCopy->_transform);
        }
    }
    // Runs once the map holds every copy, so a reference to an object later in the trees is
    // remapped just like one to an earlier object.
    for (const auto& [source, copy] : componentPairs) {
        ObjectFields::Copy(*source, *copy, map);
    }
    std::vector<SceneObject*> roots;
    for (const SceneObject* original : originals) {
        roots.push_back(static_cast<SceneObject*>(map.CopyOf(original).get()));
    }
    return roots;
}

void Scene::ActivateSubtree(SceneObject& root)
{
    if (!IsRunning()) {
        return;
    }
    root.RefreshActivation();
}

void Scene::Destroy(Object& target)
{
    if (target.IsDestroyed()) {
        return;
    }
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        if (object->_destroyQueued) {
            return;
        }
        object->_destroyQueued = true;
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        // A request to destroy a transform is dropped without an error, since the rest of the
        // scene code expects each object to keep its transform.
        if (component->_destroyQueued || dynamic_cast<Transform*>(component) != nullptr) {
            return;
        }
        component->_destroyQueued = true;
    } else {
        throw std::invalid_argument("a scene destroys only its scene objects and components");
    }
    _pendingDestroy.emplace_back(&target);
}

void Scene::DestroyImmediate(Object& target)
{
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        DestroyNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyNow(*component);
    }
    // Frees what was destroyed, so unless the caller shares ownership, its reference to the target
    // must not be used after this returns.
    CompactComponents();
}

void Scene::DestroyNow(SceneObject& object)
{
    if (object.IsDestroyed()) {
        return;
    }
    std::vector<SceneObject*> subtree;
    // Collected before any moment runs, so changes that OnDisable or OnDestroy make to the
    // hierarchy do not alter which objects are destroyed.
    CollectSubtree(object, subtree);
    object.GetTransform().DetachFromParent();
    for (SceneObject* member : subtree) {
        // A copy, because a moment may change the object's component list during the walk; the
        // shared pointers also keep each component alive until the loop is done.
        std::vector<std::shared_ptr<Component>> components = member->_components;
        for (const auto& component : components) {
            ComponentLifecycle::TearDown(*component);
        }
        ObjectLifetime::MarkDestroyed(*member);
    }
    // Memory is not released here. The flag makes the next CompactComponents do that, so one flush
    // can destroy many objects and sweep the lists once.
    _componentsDirty = true;
}

void Scene::DestroyNow(Component& component)
{
    if (component.IsDestroyed() || dynamic_cast<Transform*>(&component) != nullptr) {
        return;
    }
    ComponentLifecycle::TearDown(component);
    _componentsDirty = true;
}

void Scene::CompactComponents()
{
    if (!_componentsDirty) {
        return;
    }
    _componentsDirty = false;
    auto destroyed = [](const Component* component) { return component->IsDestroyed(); };
    _components.erase(std::remove_if(_components.begin(), _components.end(), destroyed), _components.end());
    _lateComponents.erase(std::remove_if(_lateComponents.begin(), _lateComponents.end(), destroyed),
                          _lateComponents.end());
    _pendingStart.erase(std::remove_if(_pendingStart.begin(), _pendingStart.end(), destroyed), _pendingStart.end());
    // RunStarts may be walking this one: blank the entries rather than moving the rest up.
    std::replace_if(
        _starting.begin(), _starting.end(),
        [](const Component* component) { return component != nullptr && component->IsDestroyed(); }, nullptr);
    // Only now may the destroyed objects and components be freed: nothing above points at them.
    for (const auto& object : _objects) {
        auto& components = object->_components;
        components.erase(std::remove_if(components.begin(), components.end(),
                                        [&](const std::shared_ptr<Component>& component) {
                                            // Only living objects are trimmed. A destroyed object
                                            // keeps its components until it is erased itself just
                                            // below, and they are released with it.
                                            return component->IsDestroyed() && !object->IsDestroyed();
                                        }),
                         components.end());
    }
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [](const std::shared_ptr<SceneObject>& object) { return object->IsDestroyed(); }),
                   _objects.end());
}

void Scene::RunStarts()
{
    if (!IsRunning() || _pendingStart.empty()) {
        return;
    }
    // Both lists keep their memory from frame to frame; components queued by a Start wait for
    // the next frame.
    _starting.swap(_pendingStart);
    if (_startsOutOfOrder) {
        std::sort(_starting.begin(), _starting.end(),
                  [](const Component* a, const Component* b) { return a->_awakeOrder < b->_awakeOrder; });
        _startsOutOfOrder = false;
    }
    // The size is read on each pass, because a Start may unload the scene, which clears this list.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        if (component == nullptr) {
            continue;
        }
        // Cleared even when the component is skipped below; otherwise QueueStart would take it as
        // still waiting and never queue it again.
        component->_startQueued = false;
        if (!component->IsDestroyed() && !component->_started && component->IsActiveAndEnabled()) {
            ComponentLifecycle::CallStart(*component);
        }
    }
    _starting.clear();
}

// Calls one moment on the components present at the beginning, then removes those found to have
// only the inherited, empty moment. Removal waits until the walk is over, because erasing earlier
// would shift the entries still to come.
template <class Call, class Inherits>
void Scene::RunFrameMoment(std::vector<Component*>& components, Call call, Inherits inherits)
{
    const std::size_t count = components.size();
    bool prune = false;
    // The fixed count leaves out components appended during the walk, and the second test stops it
    // when a moment has shrunk the list.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        const bool inheritedBefore = inherits(&component);
        call(*this, component);
        // Read only when it was not set before: a component may destroy itself in its moment.
        prune = prune || (!inheritedBefore && i < components.size() && components[i] == &component && inherits(&component));
    }
    if (prune) {
        components.erase(std::remove_if(components.begin(), components.end(), inherits), components.end());
    }
}

void Scene::RunUpdates()
{
    if (!IsRunning()) {
        return;
    }
    // Updates and late updates use separate lists, so a component that leaves one for lack of its
    // own moment still gets the other.
    RunFrameMoment(_components, ComponentLifecycle::CallUpdate,
                   [](const Component* component) { return component->_inheritsUpdate; });
}

void Scene::RunLateUpdates()
{
    if (!IsRunning()) {
        return;
    }
    RunFrameMoment(_lateComponents, ComponentLifecycle::CallLateUpdate,
                   [](const Component* component) { return component->_inheritsLateUpdate; });
}

void Scene::FlushDestroyed()
{
    // A destroy asked from inside OnDestroy is carried out in the same flush.
    while (!_pendingDestroy.empty()) {
        // Moved to a local list, so that a Destroy called from a moment appends to _pendingDestroy
        // without disturbing this loop; the outer loop then picks it up.
        std::vector<Ref<Object>> pending;
        pending.swap(_pendingDestroy);
        for (const Ref<Object>& target : pending) {
            Object* object = target.Get();
            // The target may have gone since it was queued, for example through DestroyImmediate.
            if (object == nullptr) {
                continue;
            }
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
                DestroyNow(*sceneObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(*component);
            }
        }
    }
    CompactComponents();
}

void Scene::Unload()
{
    if (_unloaded) {
        return;
    }
    for (SceneObject* root : RootObjects()) {
        DestroyNow(*root);
    }
    // Catches objects that were not reached from the roots, such as ones created by a moment
    // during the teardown above.
    for (const auto& object : _objects) {
        ObjectLifetime::MarkDestroyed(*object);
    }
    // Set only after the teardown, so IsRunning keeps its answer while OnDisable and OnDestroy
    // run. From here on AddObject throws and the frame moments return at once.
    _unloaded = true;
    _pendingDestroy.clear();
    _pendingStart.clear();
    _starting.clear();
    _components.clear();
    _lateComponents.clear();
    _enabled.clear();
    // Cleared after the lists of plain pointers, so that none of them points at freed components.
    _objects.clear();
}

} // namespace Tarnwick::Engine
