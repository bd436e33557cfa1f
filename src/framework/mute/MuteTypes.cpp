/*
 * Gathers in one call the registrations the temporary mute command relies on, ending with the
 * command itself.
 */
#include "framework/mute/MuteTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/collections/FloatRange.h"
#include "framework/events/EventTypes.h"
#include "framework/haptics/HapticsTypes.h"
#include "framework/mute/MuteTemporallyCommandSO.h"

namespace Tarnwick::Framework {

void RegisterMuteTypes()
{
    // The types the command builds on go first; the command, whose fields refer to them, is
    // registered last.
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    FloatRange::Register(registry);
    RegisterEventTypes(registry);
    // The user settings service lives with haptics.
    RegisterHapticsTypes();
    MuteTemporallyCommandSO::Register(registry);
}

} // namespace Tarnwick::Framework
