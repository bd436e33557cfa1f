#pragma once

#include "engine/assets/AssetObject.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A reward multiplier that commands share through the asset. It is not content: it is 1 whenever
// the asset is loaded and changes only at run time.
class MultiplierServiceSO final : public Engine::AssetObject {
public:
    int Multiplier() const { return multiplier; }
    void SetMultiplier(int value) { multiplier = value; }

    // Registers "MultiplierServiceSO" with the methods "Multiplier" and "SetMultiplier".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override { multiplier = 1; }

private:
    int multiplier = 1;
};

} // namespace Tarnwick::Framework
