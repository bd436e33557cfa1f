/*
 * Puts the haptics types into the program's one type registry. The value states and commands go in
 * first, through their own entry points, because the settings service holds persisted bool states
 * and both haptics commands derive from CommandSO<bool>.
 */
#include "framework/haptics/HapticsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/commands/CommandTypes.h"
#include "framework/haptics/HapticTypeNames.h"
#include "framework/haptics/Haptics.h"
#include "framework/haptics/HapticsServiceSO.h"
#include "framework/haptics/PresetHapticsEngine.h"
#include "framework/haptics/SetHapticsStatusHapticsCommandSO.h"
#include "framework/haptics/ToggleHapticsCommandSO.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"
#include "framework/valuestate/ValueStateTypes.h"

namespace Tarnwick::Framework {

void RegisterHapticsTypes()
{
    RegisterValueStateTypes();
    RegisterCommandTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The kinds go in ahead of the service, whose Trigger method takes a HapticType.
    HapticTypeNames::Register(registry);
    UserGameSettingsServiceSO::Register(registry);
    Haptics::Register(registry);
    PresetHapticsEngine::Register(registry);
    HapticsServiceSO::Register(registry);
    SetHapticsStatusHapticsCommandSO::Register(registry);
    ToggleHapticsCommandSO::Register(registry);
}

} // namespace Tarnwick::Framework
