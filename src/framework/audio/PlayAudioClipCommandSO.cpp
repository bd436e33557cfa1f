/*
 * Resolves the service and the clip on each run, then hands over to AudioServiceSO::Play. The
 * returned result is ignored, so a muted or refused sound does not fail the command.
 */
#include "framework/audio/PlayAudioClipCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void PlayAudioClipCommandSO::Execute()
{
    AudioServiceSO& service = RequiredAsset::Get(_audioService, *this, "_audioService");
    service.Play(RequiredAsset::Get(_audioClip, *this, "_audioClip"));
}

void PlayAudioClipCommandSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<PlayAudioClipCommandSO, CommandSO<>>("PlayAudioClipCommandSO")
        .Field("_audioService", &PlayAudioClipCommandSO::_audioService)
        .Field("_audioClip", &PlayAudioClipCommandSO::_audioClip);
}

} // namespace Tarnwick::Framework
