/*
 * Registers the audio types in the shared registry, after the value states and commands they build
 * on.
 */
#include "framework/audio/AudioTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/audio/AudioServiceSO.h"
#include "framework/audio/PlayAudioClipCommandSO.h"
#include "framework/audio/PlayAudioClipSequenceCommandSO.h"
#include "framework/commands/CommandTypes.h"
#include "framework/valuestate/ValueStateTypes.h"

namespace Tarnwick::Framework {

void RegisterAudioTypes()
{
    RegisterValueStateTypes();
    RegisterCommandTypes();
    // The Engine qualifier matters: unqualified, the name would find this very function and
    // recurse without end.
    Engine::RegisterAudioTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    AudioServiceSO::Register(registry);
    PlayAudioClipCommandSO::Register(registry);
    PlayAudioClipSequenceCommandSO::Register(registry);
}

} // namespace Tarnwick::Framework
