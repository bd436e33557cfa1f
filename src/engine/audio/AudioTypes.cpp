/*
 * Passes the shared type registry to the sound type's own registration function.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

void RegisterAudioTypes()
{
    AudioClip::Register(TypeRegistry::Instance());
}

} // namespace Tarnwick::Engine
