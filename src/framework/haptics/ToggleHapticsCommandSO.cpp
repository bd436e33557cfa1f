/*
 * Writes the command's bool into the settings service. Nothing is flipped: the argument is the new
 * value, so running it twice with true leaves haptics on.
 */
#include "framework/haptics/ToggleHapticsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void ToggleHapticsCommandSO::Execute(bool state)
{
    RequiredAsset::Get(_configService, *this, "_configService").SetIsHapticsActive(state);
}

void ToggleHapticsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<bool>::RegisterAs<ToggleHapticsCommandSO>(registry, "ToggleHapticsCommandSO")
        .Field("_configService", &ToggleHapticsCommandSO::_configService);
}

} // namespace Tarnwick::Framework
