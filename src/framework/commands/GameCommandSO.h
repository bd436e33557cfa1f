#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/commands/CommandSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A command scripted by the designer: running it invokes `_onExecute`, so it does exactly what
// content bound to that list, and nothing with an empty list.
//
// Bindings that lead back to the command while it runs (its own list naming it, or a ring of
// commands and channels) end, MaxDepth runs deep, in a std::runtime_error naming the command
// (see CommandDepthGuard) instead of overflowing the stack.
class GameCommandSO final : public CommandSO<> {
public:
    void Execute() override;

    // The list content binds; code may add run-time listeners to it.
    Engine::BindableCallbackList<>& OnExecute() { return _onExecute; }

    // Registers "GameCommandSO" with its field "_onExecute" (CommandSO first).
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::BindableCallbackList<> _onExecute;
    int _depth = 0;
};

} // namespace Tarnwick::Framework
