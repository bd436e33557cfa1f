/*
 * Adds the payload to the coins, then announces the result, first on the channel and then to the
 * entries of `onExecute`.
 */
#include "framework/progress/commands/AddCoinsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/Int32Arithmetic.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void AddCoinsCommandSO::Execute(int value)
{
    // Both references are resolved before the coins change, so a missing channel cannot leave an
    // amount that was changed but not announced.
    CoinServiceSO& coins = RequiredAsset::Get(coinService, *this, "coinService");
    IntEventSO& channel = RequiredAsset::Get(changeCoinsAmountEvent, *this, "changeCoinsAmountEvent");
    coins.SetCoins(Int32Arithmetic::Add(coins.Coins(), value));
    // The coins are read again for each announcement. If a listener on the channel changes them,
    // `onExecute` gets the later amount.
    channel.Dispatch(coins.Coins());
    onExecute.Invoke(coins.Coins());
}

void AddCoinsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<int>::RegisterAs<AddCoinsCommandSO>(registry, "AddCoinsCommandSO")
        .Field("coinService", &AddCoinsCommandSO::coinService)
        .Field("changeCoinsAmountEvent", &AddCoinsCommandSO::changeCoinsAmountEvent)
        .Field("onExecute", &AddCoinsCommandSO::onExecute);
}

} // namespace Tarnwick::Framework
