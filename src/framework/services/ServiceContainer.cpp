/*
 * Implements the non-template half of the container: the shared instance, the lookup of declared
 * lifetimes, the scene search and the tracking of sections. A scene-scoped request first calls
 * FollowApplication, which attaches two handlers to the current application's scene manager when
 * no earlier binding is still alive. Those handlers move _state between waiting for a load and
 * waiting for an unload, and the unload empties the scene-scoped caches. The lifetime of the
 * binding tells the rest of the code whether _scenes may be used.
 */
#include "framework/services/ServiceContainer.h"

#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/services/ServiceAttribute.h"
#include "framework/services/ServiceContainer.SceneState.h"

#include <stdexcept>

namespace Tarnwick::Framework {

ServiceContainer* ServiceContainer::_instance = nullptr;

// A function-local static is built on the first call, so the mutex is ready even when another
// file's static initializer asks for the container.
std::mutex& ServiceContainer::Lock()
{
    static std::mutex lock;
    return lock;
}

ServiceContainer& ServiceContainer::Instance()
{
    std::lock_guard<std::mutex> guard(Lock());
    if (_instance == nullptr) {
        // Never deleted: whatever asks for it, at any moment up to the process's end, finds it.
        _instance = new ServiceContainer();
    }
    return *_instance;
}

ServiceType ServiceContainer::DeclaredServiceType(std::type_index type, std::string_view typeName)
{
    const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type);
    const ServiceAttribute* declared = info != nullptr ? info->FindAttribute<ServiceAttribute>() : nullptr;
    if (declared == nullptr) {
        const std::string name = typeName.empty() ? Engine::TypeRegistry::Instance().NameOf(type) : std::string(typeName);
        throw std::runtime_error(name + " do not implements ServiceAttribute");
    }
    return declared->serviceType;
}

ServiceContainer::ServiceContainer()
    : _state(SceneState::WaitingForLoad), _lifeline(std::make_shared<ServiceContainer*>(this))
{
}

ServiceContainer::~ServiceContainer() = default;

ServiceType ServiceContainer::ServiceTypeOf(std::type_index type, std::string_view typeName)
{
    auto cached = servicesTypes.find(type);
    if (cached != servicesTypes.end()) {
        return cached->second;
    }
    const ServiceType declared = DeclaredServiceType(type, typeName);
    servicesTypes.emplace(type, declared);
    return declared;
}

// FollowApplication has to run before the lookup, because attaching to an application clears
// sceneObjects and would invalidate the iterator.
Engine::Component* ServiceContainer::SceneComponent(std::type_index type, FindComponent find)
{
    FollowApplication();
    auto cached = sceneObjects.find(type);
    // A remembered miss is kept; a component found before and destroyed since is searched again.
    if (cached != sceneObjects.end() && !(cached->second.WasAssigned() && cached->second.IsNone())) {
        return cached->second.Get();
    }
    Engine::Component* found = Search(find);
    // Assignment through the index overwrites the entry of a destroyed component; emplace would
    // keep the stale one.
    sceneObjects[type] = Engine::Ref<Engine::Component>(found);
    return found;
}

// Returns the first match in scene order, then object order. The listening check comes first
// because _scenes may dangle once the binding has expired.
Engine::Component* ServiceContainer::Search(FindComponent find) const
{
    if (!IsListening()) {
        return nullptr;
    }
    for (const auto& scene : _scenes->Scenes()) {
        if (!scene->IsRunning()) {
            continue;
        }
        for (const auto& object : scene->Objects()) {
            if (object->IsDestroyed() || !object->IsActiveInHierarchy()) {
                continue;
            }
            if (Engine::Component* component = find(*object)) {
                return component;
            }
        }
    }
    return nullptr;
}

// Gives up only the container's own shares: a service or command that a caller still holds lives
// on, but the next request creates a new one.
void ServiceContainer::Release()
{
    sceneObjects.clear();
    servicesSection.clear();
    commands.clear();
}

void ServiceContainer::OnQuitting()
{
    // Neither handler acts in this state, and the live binding keeps FollowApplication from
    // attaching again; the next Listen sets a fresh state.
    _state = SceneState::Stopped;
}

void ServiceContainer::FollowApplication()
{
    if (IsListening()) {
        return;
    }
    if (Engine::Application* application = Engine::Application::Current()) {
        Listen(application->Scenes());
    }
}

void ServiceContainer::Listen(Engine::SceneManager& scenes)
{
    // Whatever the scene-scoped caches hold came from another application's scenes, or from none.
    Release();
    _scenes = &scenes;
    _state = scenes.GetActiveScene() != nullptr ? SceneState::WaitingForUnload : SceneState::WaitingForLoad;
    // Only the two handlers below hold the binding, so it ends when the scene manager drops them.
    auto binding = std::make_shared<char>('\0');
    _binding = binding;
    std::weak_ptr<ServiceContainer*> container = _lifeline;
    scenes.sceneLoaded.Add(Engine::Delegate<void(Engine::Scene&)>::FromCallable([container, binding](Engine::Scene&) {
        if (std::shared_ptr<ServiceContainer*> alive = container.lock()) {
            (*alive)->OnLoad(binding.get());
        }
    }));
    scenes.sceneUnloaded.Add(Engine::Delegate<void(Engine::Scene&)>::FromCallable([container, binding](Engine::Scene&) {
        if (std::shared_ptr<ServiceContainer*> alive = container.lock()) {
            (*alive)->OnReload(binding.get());
        }
    }));
}

bool ServiceContainer::IsCurrent(const void* binding) const
{
    // The calling handler owns its binding, so the address cannot be reused during the call. An
    // expired _binding gives null, which matches no handler.
    return binding == _binding.lock().get();
}

void ServiceContainer::OnLoad(const void* binding)
{
    if (IsCurrent(binding) && _state == SceneState::WaitingForLoad) {
        _state = SceneState::WaitingForUnload;
    }
}

// With scenes A and B loaded in turn, B's load changes nothing; unloading A releases the caches,
// and unloading B straight after is ignored because the state is already WaitingForLoad.
void ServiceContainer::OnReload(const void* binding)
{
    if (IsCurrent(binding) && _state == SceneState::WaitingForUnload) {
        Release();
        _state = SceneState::WaitingForLoad;
    }
}

} // namespace Tarnwick::Framework
