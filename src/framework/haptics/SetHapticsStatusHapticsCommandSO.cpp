/*
 * Passes the command's bool straight on to the haptics service. The service is looked up on each
 * run, so a missing reference shows up as an exception when the command executes.
 */
#include "framework/haptics/SetHapticsStatusHapticsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void SetHapticsStatusHapticsCommandSO::Execute(bool status)
{
    RequiredAsset::Get(_hapticsService, *this, "_hapticsService").SetActive(status);
}

void SetHapticsStatusHapticsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<bool>::RegisterAs<SetHapticsStatusHapticsCommandSO>(registry, "SetHapticsStatusHapticsCommandSO")
        .Field("_hapticsService", &SetHapticsStatusHapticsCommandSO::_hapticsService);
}

} // namespace Tarnwick::Framework
