/*
 * Exposes the coin count by method name; SetCoins replaces the whole total and notifies nobody, so
 * readers have to ask again.
 */
#include "framework/progress/CoinServiceSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void CoinServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CoinServiceSO, Engine::AssetObject>("CoinServiceSO")
        .Method("Coins", &CoinServiceSO::Coins)
        .Method("SetCoins", &CoinServiceSO::SetCoins);
}

} // namespace Tarnwick::Framework
