/*
 * Empties the coin service and passes the multiplied amount to the bound entries, which decide
 * what becomes of it.
 */
#include "framework/progress/commands/CollectCoinsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/Int32Arithmetic.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void CollectCoinsCommandSO::Execute()
{
    CoinServiceSO& coinsService = RequiredAsset::Get(_coinsService, *this, "_coinsService");
    // Amount and factor are taken before the reset, as reading the coins after it would pay out 0.
    // With 20 coins and a multiplier of 3, the coins become 0 and the entries get 60.
    const int coins = coinsService.Coins();
    const int factor = _multiplierService ? _multiplierService->Multiplier() : 1;
    // Resetting before the invoke keeps coins that an entry adds.
    coinsService.SetCoins(0);
    _onCollect.Invoke(Int32Arithmetic::Multiply(coins, factor));
}

void CollectCoinsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<>::Register(registry);
    registry.RegisterObject<CollectCoinsCommandSO, CommandSO<>>("CollectCoinsCommandSO")
        .Field("_coinsService", &CollectCoinsCommandSO::_coinsService)
        .Field("_multiplierService", &CollectCoinsCommandSO::_multiplierService)
        .Field("_onCollect", &CollectCoinsCommandSO::_onCollect);
}

} // namespace Tarnwick::Framework
