/*
 * Works out the level reward from the bonus, the multiplier service and the coins, and passes it
 * to the bound entries. Nothing is written, so running it twice with the same values announces the
 * same reward twice.
 */
#include "framework/progress/commands/CollectLevelRewardCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/Int32Arithmetic.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

int CollectLevelRewardCommandSO::Bonus() const
{
    if (!_multiplier) {
        return 1;
    }
    const int value = _multiplier->GetValue();
    // Values of 1, 0 and below all count as 1, so a state still at 0 does not wipe out the reward,
    // while 3 stays 3.
    return value < 2 ? 1 : value;
}

void CollectLevelRewardCommandSO::Execute()
{
    const CoinServiceSO& coins = RequiredAsset::Get(_coinsService, *this, "_coinsService");
    // Required here, unlike in CollectCoinsCommandSO, and with no lower limit: a multiplier of 0
    // gives a reward of 0.
    const MultiplierServiceSO& multiplier = RequiredAsset::Get(_multiplierService, *this, "_multiplierService");
    // With a bonus of 3, a multiplier of 2 and 10 coins: 3 × 2 = 6, then 6 × 10 = 60.
    const int reward = Int32Arithmetic::Multiply(Int32Arithmetic::Multiply(Bonus(), multiplier.Multiplier()), coins.Coins());
    _onCollect.Invoke(reward);
}

void CollectLevelRewardCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<>::Register(registry);
    registry.RegisterObject<CollectLevelRewardCommandSO, CommandSO<>>("CollectLevelRewardCommandSO")
        .Field("_coinsService", &CollectLevelRewardCommandSO::_coinsService)
        .Field("_multiplierService", &CollectLevelRewardCommandSO::_multiplierService)
        .Field("_multiplier", &CollectLevelRewardCommandSO::_multiplier)
        .Field("_onCollect", &CollectLevelRewardCommandSO::_onCollect);
}

} // namespace Tarnwick::Framework
