#pragma once

#include "engine/assets/AssetObject.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The coins of the run in progress, shared through the asset; in memory only, from 0.
class CoinServiceSO final : public Engine::AssetObject {
public:
    int Coins() const { return _coins; }
    void SetCoins(int coins) { _coins = coins; }

    // Registers "CoinServiceSO" with the methods "Coins" and "SetCoins".
    static void Register(Engine::TypeRegistry& registry);

private:
    int _coins = 0;
};

} // namespace Tarnwick::Framework
