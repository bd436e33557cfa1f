/*
 * Registers the two accessors but not the `multiplier` field, in keeping with a value that loading
 * resets to 1.
 */
#include "framework/progress/MultiplierServiceSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void MultiplierServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<MultiplierServiceSO, Engine::AssetObject>("MultiplierServiceSO")
        .Method("Multiplier", &MultiplierServiceSO::Multiplier)
        .Method("SetMultiplier", &MultiplierServiceSO::SetMultiplier);
}

} // namespace Tarnwick::Framework
