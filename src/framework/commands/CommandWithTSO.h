#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/callbacks/CallbackPayload.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/commands/CommandSO.h"
#include "framework/commands/ICommand.h"

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Tarnwick::Framework {

// A command with a payload of type T (see CommandSO.h). A bindable entry runs it with the list's
// payload ("mode": "payload") or with a constant of its own (for example "mode": "int").
template <class T>
class CommandSO<T> : public Engine::AssetObject, public ICommand<T> {
    static_assert(std::is_same_v<T, std::decay_t<T>>, "the payload is a plain value type");

public:
    void Execute(T data) override = 0;

    // The name this base registers under: "CommandSO<", the payload's registered name (its C++
    // name when it is not registered yet) and ">", such as "CommandSO<int>" or "CommandSO<string>".
    static std::string RegisteredName()
    {
        return "CommandSO<" + Engine::CallbackPayload::DescribeType(typeid(T), Engine::CompiledTypeName<T>()) + ">";
    }

    // Registers this base under RegisteredName() with the method "Execute" taking the payload (no
    // factory). Once registered it stays under the name it got, so registering it again, even
    // after the payload type was registered, adds nothing.
    static void Register(Engine::TypeRegistry& registry)
    {
        if (registry.Find<CommandSO>() != nullptr) {
            return;
        }
        registry.RegisterObject<CommandSO, Engine::AssetObject>(RegisteredName()).Method("Execute", &CommandSO::Execute);
    }

    // Registers a concrete command under `name` with this base (registered first when needed);
    // returns the builder for the command's own fields.
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        static_assert(std::is_base_of_v<CommandSO, Concrete>, "the command derives from this base");
        Register(registry);
        return registry.RegisterObject<Concrete, CommandSO>(std::move(name));
    }

protected:
    CommandSO() = default;
};

} // namespace Tarnwick::Framework
