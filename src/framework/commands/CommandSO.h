#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/commands/ICommand.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Commands: asset objects that perform one action when a bindable callback list they are bound to
// is invoked. They run at once, on the invoker's call stack, before the list's next entry; a
// command that raises a channel or invokes a list of its own thereby runs whatever is bound there,
// depth first. There is no queue, no undo and no result. A command reads its services and channels
// from its fields and never looks them up.
//
//   CommandSO<>   without a payload (this file)
//   CommandSO<T>  with a payload of type T (CommandWithTSO.h); not a CommandSO<>
//
// Nothing is caught: an exception from a command, or from an entry it invokes, ends the dispatch
// there and reaches whoever invoked the list.
template <class... Ts>
class CommandSO;

template <>
class CommandSO<> : public Engine::AssetObject, public ICommand<> {
public:
    void Execute() override = 0;

    // Registers "CommandSO" with the method "Execute", so a bindable entry can run any command
    // without a payload (no factory: content makes only concrete commands).
    static void Register(Engine::TypeRegistry& registry);

protected:
    CommandSO() = default;
};

} // namespace Tarnwick::Framework
