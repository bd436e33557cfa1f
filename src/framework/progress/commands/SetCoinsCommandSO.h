#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/events/IntBindingEvent.h"
#include "framework/events/IntEventSO.h"
#include "framework/progress/CoinServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Sets the coins to the payload, dispatches it on `changeCoinsAmountEvent`, then invokes
// `onExecute` with the coins. Throws std::logic_error, before anything changes, when the coin
// service or the channel is not set.
class SetCoinsCommandSO final : public CommandSO<int> {
public:
    void Execute(int value) override;

    // Registers "SetCoinsCommandSO" with its three fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<CoinServiceSO> coinService;
    Engine::Ref<IntEventSO> changeCoinsAmountEvent;
    IntBindingEvent onExecute;
};

} // namespace Tarnwick::Framework
