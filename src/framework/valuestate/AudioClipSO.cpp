/*
 * Describes AudioClipSO to the type registry, binding the content names to its private members and
 * making the getters callable by name. GetClip goes through a lambda that returns the Ref by value
 * instead of by reference.
 */
#include "framework/valuestate/AudioClipSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void AudioClipSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<AudioClipSO, Engine::AssetObject>("AudioClipSO")
        .Field("audioClip", &AudioClipSO::audioClip)
        .Field("volume", &AudioClipSO::volume)
        .Field("pitch", &AudioClipSO::pitch)
        .MethodFn<Engine::Ref<Engine::AudioClip>>("GetClip", [](AudioClipSO& self) { return self.GetClip(); })
        .Method("GetVolume", &AudioClipSO::GetVolume)
        .Method("GetPitch", &AudioClipSO::GetPitch);
}

} // namespace Tarnwick::Framework
