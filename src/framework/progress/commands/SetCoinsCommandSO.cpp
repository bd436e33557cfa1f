/*
 * Replaces the coins with the payload and announces the change, first on the channel and then to
 * the entries of `onExecute`.
 */
#include "framework/progress/commands/SetCoinsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void SetCoinsCommandSO::Execute(int value)
{
    CoinServiceSO& coins = RequiredAsset::Get(coinService, *this, "coinService");
    IntEventSO& channel = RequiredAsset::Get(changeCoinsAmountEvent, *this, "changeCoinsAmountEvent");
    coins.SetCoins(value);
    // The channel carries the payload itself, while `onExecute` below gets the coins read back
    // from the service, so a listener that changes them here affects only the second announcement.
    channel.Dispatch(value);
    onExecute.Invoke(coins.Coins());
}

void SetCoinsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<int>::RegisterAs<SetCoinsCommandSO>(registry, "SetCoinsCommandSO")
        .Field("coinService", &SetCoinsCommandSO::coinService)
        .Field("changeCoinsAmountEvent", &SetCoinsCommandSO::changeCoinsAmountEvent)
        .Field("onExecute", &SetCoinsCommandSO::onExecute);
}

} // namespace Tarnwick::Framework
