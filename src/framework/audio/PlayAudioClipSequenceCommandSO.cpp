/*
 * Steps through a clip list with _next as the only state kept between runs; with three clips,
 * successive runs play indices 0, 1, 2, 2.
 */
#include "framework/audio/PlayAudioClipSequenceCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

void PlayAudioClipSequenceCommandSO::Execute()
{
    AudioServiceSO& service = RequiredAsset::Get(_audioService, *this, "_audioService");
    // Must come before the size() - 1 below, which would wrap around for an empty list.
    if (_audioClips.empty()) {
        throw std::logic_error(RequiredAsset::Describe(*this) + ": _audioClips is empty");
    }
    const std::size_t index = std::min(_next, _audioClips.size() - 1);
    const std::string field = "_audioClips[" + std::to_string(index) + "]";
    const AudioClipSO& clip = RequiredAsset::Get(_audioClips[index], *this, field.c_str());
    // Advances only after the clip was resolved, so an unset entry throws again on the next run
    // instead of being skipped.
    _next = std::min(index + 1, _audioClips.size() - 1);
    service.Play(clip);
}

void PlayAudioClipSequenceCommandSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<PlayAudioClipSequenceCommandSO, CommandSO<>>("PlayAudioClipSequenceCommandSO")
        .Field("_audioService", &PlayAudioClipSequenceCommandSO::_audioService)
        .Field("_audioClips", &PlayAudioClipSequenceCommandSO::_audioClips)
        .Method("Reset", &PlayAudioClipSequenceCommandSO::Reset);
}

} // namespace Tarnwick::Framework
