#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandSO.h"
#include "framework/events/IntBindingEvent.h"
#include "framework/progress/CoinServiceSO.h"
#include "framework/progress/MultiplierServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Collects the coins: sets them to 0 and invokes `_onCollect` with what they were, times the
// multiplier (1 without a multiplier service, which is optional), wrapping at 32 bits. Throws
// std::logic_error, before anything changes, when the coin service is not set.
class CollectCoinsCommandSO final : public CommandSO<> {
public:
    void Execute() override;

    // Registers "CollectCoinsCommandSO" with its three fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<CoinServiceSO> _coinsService;
    Engine::Ref<MultiplierServiceSO> _multiplierService;
    IntBindingEvent _onCollect;
};

} // namespace Tarnwick::Framework
