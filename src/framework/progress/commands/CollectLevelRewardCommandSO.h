#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandSO.h"
#include "framework/events/IntBindingEvent.h"
#include "framework/progress/CoinServiceSO.h"
#include "framework/progress/MultiplierServiceSO.h"
#include "framework/valuestate/IntValueStateSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Announces the level's reward without spending the coins: invokes `_onCollect` with
// bonus × multiplier × coins, multiplied in that order and wrapping at 32 bits. The bonus is the
// optional `_multiplier` state's value, counted as 1 when it is below 2 or the state is not set.
// Throws std::logic_error when the coin or the multiplier service is not set.
class CollectLevelRewardCommandSO final : public CommandSO<> {
public:
    void Execute() override;

    // Registers "CollectLevelRewardCommandSO" with its four fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    int Bonus() const;

    Engine::Ref<CoinServiceSO> _coinsService;
    Engine::Ref<MultiplierServiceSO> _multiplierService;
    Engine::Ref<IntValueStateSO> _multiplier;
    IntBindingEvent _onCollect;
};

} // namespace Tarnwick::Framework
