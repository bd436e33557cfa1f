#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/CompiledTypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/commands/ICommand.h"
#include "framework/services/ServiceType.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Tarnwick::Engine {
class SceneManager;
}

namespace Tarnwick::Framework {

// Hands out shared objects by their type, for the older game toolkit: service objects created on
// demand, components found in the loaded scenes, and command objects. Each kind has its own cache
// and lifetime:
//
//   GetSingle            one T for the whole process
//   GetInstance          a new T at every request, never cached
//   GetSingleBySection   one T per loaded scene (a section)
//   GetCommandBySection  one command T per section
//   GetFromScene         the first component T on an active object of the loaded scenes, or
//                        nullptr; a search that found nothing is remembered for the section too
//   Resolve              GetSingle, GetInstance or GetSingleBySection, as the ServiceAttribute
//                        declared for T in the type registry says
//
// A section ends when a loaded scene unloads: the scene-scoped caches are released then. The
// container follows the scene notifications of the application that runs when it is first asked
// for something scene-scoped; a container first used while a scene is loaded treats that scene's
// unload as the end of its section. A cached component that has been destroyed since (its scene
// went, or it was destroyed on its own) is never handed out: the scene is searched again. When
// that application has ended, the next scene-scoped request follows the application that runs
// then, starting with empty scene-scoped caches.
//
// Instance may be asked for from any thread: only the creation of the shared container is
// guarded. Everything else is for the main thread.
class ServiceContainer {
public:
    class IService;

    // The shared container, created on first use and never destroyed.
    static ServiceContainer& Instance();
    // Resolve on the shared container.
    template <class T>
    static std::shared_ptr<T> GetService()
    {
        return Instance().Resolve<T>();
    }

    // Reads the ServiceAttribute registered for a type. Throws std::runtime_error naming the type
    // ("Tarnwick::Game::Foo do not implements ServiceAttribute": `typeName`, or else its
    // registered name) when it declares none.
    static ServiceType DeclaredServiceType(std::type_index type, std::string_view typeName = {});

    ServiceContainer();
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;
    ~ServiceContainer();

    // T: a service class (deriving from ServiceContainer::IService) made without arguments. The
    // declared lifetime is read once and remembered; a type without one throws, as
    // DeclaredServiceType does, and nothing is remembered for it.
    template <class T>
    std::shared_ptr<T> Resolve();
    template <class T>
    std::shared_ptr<T> GetSingle();
    template <class T>
    std::shared_ptr<T> GetSingleBySection();
    template <class T>
    std::shared_ptr<T> GetInstance();
    // T: a command class (an ICommand<>) made without arguments.
    template <class T>
    std::shared_ptr<T> GetCommandBySection();
    // T: a component class.
    template <class T>
    T* GetFromScene();

    // Empties the scene-scoped caches: components, section services and commands. Process-wide
    // services and the remembered lifetimes stay.
    void Release();
    // For an application that is quitting: stops following scene changes until that application
    // has ended. The end itself needs no call, as the scene notifications end with it.
    void OnQuitting();

private:
    enum class SceneState;
    using FindComponent = Engine::Component* (*)(const Engine::SceneObject& object);

    template <class T>
    static constexpr bool IsService =
        std::is_base_of_v<IService, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

    template <class T, class Base>
    static std::shared_ptr<T> GetOrCreate(std::unordered_map<std::type_index, std::shared_ptr<Base>>& cache);

    ServiceType ServiceTypeOf(std::type_index type, std::string_view typeName);
    Engine::Component* SceneComponent(std::type_index type, FindComponent find);
    Engine::Component* Search(FindComponent find) const;

    // Listening to the scene notifications of an application.
    bool IsListening() const { return !_binding.expired(); }
    void FollowApplication();
    void Listen(Engine::SceneManager& scenes);
    bool IsCurrent(const void* binding) const;
    void OnLoad(const void* binding);
    void OnReload(const void* binding);

    static std::mutex& Lock();
    static ServiceContainer* _instance;

    std::unordered_map<std::type_index, Engine::Ref<Engine::Component>> sceneObjects;
    std::unordered_map<std::type_index, std::shared_ptr<IService>> services;
    std::unordered_map<std::type_index, std::shared_ptr<IService>> servicesSection;
    std::unordered_map<std::type_index, ServiceType> servicesTypes;
    std::unordered_map<std::type_index, std::shared_ptr<ICommand<>>> commands;

    SceneState _state;
    // The scene manager listened to; only valid while the binding lives, which the scene
    // manager's notification lists keep alive and which ends with them.
    Engine::SceneManager* _scenes = nullptr;
    std::weak_ptr<const void> _binding;
    // What the scene notification handlers reach the container through; it goes with the
    // container, so a handler left in a running scene manager then does nothing.
    std::shared_ptr<ServiceContainer*> _lifeline;
};

template <class T>
std::shared_ptr<T> ServiceContainer::Resolve()
{
    static_assert(IsService<T>, "Resolve takes service classes made without arguments");
    switch (ServiceTypeOf(typeid(T), Engine::CompiledTypeName<T>())) {
    case ServiceType::SINGLE:
        return GetSingle<T>();
    case ServiceType::INSTANCE:
        return GetInstance<T>();
    default:
        return GetSingleBySection<T>();
    }
}

template <class T>
std::shared_ptr<T> ServiceContainer::GetSingle()
{
    static_assert(IsService<T>, "GetSingle takes service classes made without arguments");
    return GetOrCreate<T>(services);
}

template <class T>
std::shared_ptr<T> ServiceContainer::GetSingleBySection()
{
    static_assert(IsService<T>, "GetSingleBySection takes service classes made without arguments");
    FollowApplication();
    return GetOrCreate<T>(servicesSection);
}

template <class T>
std::shared_ptr<T> ServiceContainer::GetInstance()
{
    static_assert(IsService<T>, "GetInstance takes service classes made without arguments");
    return std::make_shared<T>();
}

template <class T>
std::shared_ptr<T> ServiceContainer::GetCommandBySection()
{
    static_assert(std::is_base_of_v<ICommand<>, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "GetCommandBySection takes command classes made without arguments");
    FollowApplication();
    return GetOrCreate<T>(commands);
}

template <class T>
T* ServiceContainer::GetFromScene()
{
    static_assert(std::is_base_of_v<Engine::Component, T>, "GetFromScene takes component classes");
    return dynamic_cast<T*>(SceneComponent(typeid(T), [](const Engine::SceneObject& object) -> Engine::Component* {
        return object.GetComponent<T>();
    }));
}

template <class T, class Base>
std::shared_ptr<T> ServiceContainer::GetOrCreate(std::unordered_map<std::type_index, std::shared_ptr<Base>>& cache)
{
    const std::type_index type(typeid(T));
    auto found = cache.find(type);
    if (found == cache.end()) {
        // Created before it is stored: a constructor that asks the container for other objects
        // must not find a half-made entry, and one that throws leaves nothing behind.
        std::shared_ptr<Base> created = std::make_shared<T>();
        found = cache.emplace(type, std::move(created)).first;
    }
    return std::dynamic_pointer_cast<T>(found->second);
}

} // namespace Tarnwick::Framework

#include "framework/services/ServiceContainer.IService.h"
