#pragma once

#include "framework/services/IService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A reward multiplier held in memory, from 1.
class MultiplierService final : public IService {
public:
    int Multiplier() const { return _multiplier; }
    void SetMultiplier(int multiplier) { _multiplier = multiplier; }

    // Registers "MultiplierService", declared SECTION for the service container.
    static void Register(Engine::TypeRegistry& registry);

private:
    int _multiplier = 1;
};

} // namespace Tarnwick::Framework
