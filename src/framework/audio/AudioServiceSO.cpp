/*
 * Turns a request to play a clip into one call on the platform's audio output, passing a chain of
 * checks that each end the request early with their own result. Play asks IsMuted first, then
 * resolves the sound, the running application and its output, and finally hands the output's
 * answer to Report before returning it. Nothing is queued or retried.
 */
#include "framework/audio/AudioServiceSO.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

#include <string>

namespace Tarnwick::Framework {

namespace {
// An unset reference counts as false, so GetValue is only called on a state that exists.
bool IsSet(const Engine::Ref<BoolValuePersistentStateSO>& state)
{
    return state && state->GetValue();
}
} // namespace

bool AudioServiceSO::IsMuted()
{
    return IsSet(_muteState) || IsSet(_temporallyMuteState);
}

Engine::AudioPlayResult AudioServiceSO::Play(const AudioClipSO& clip)
{
    // Muting is tested before the clip, so a muted service returns Muted without logging even when
    // the clip has no sound.
    if (IsMuted()) {
        return Engine::AudioPlayResult::Muted;
    }
    const Engine::AudioClip* sound = clip.GetClip().Get();
    if (sound == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + " cannot play " + RequiredAsset::Describe(clip) +
                                   ": audioClip is not set");
        return Engine::AudioPlayResult::InvalidClip;
    }
    Engine::Application* application = Engine::Application::Current();
    if (application == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + " cannot play " + RequiredAsset::Describe(clip) +
                                   ": no application is running");
        return Engine::AudioPlayResult::NotReady;
    }
    Engine::AudioOutput* output = application->GetBackend().GetAudioOutput();
    if (output == nullptr) {
        return Engine::AudioPlayResult::NotReady;
    }
    const Engine::AudioPlayResult result = output->Play(*sound, clip.GetVolume(), clip.GetPitch());
    Report(clip, result);
    return result;
}

// Logs just the two results caused by the clip's own numbers, adding the refused value; any other
// result, success included, returns silently.
void AudioServiceSO::Report(const AudioClipSO& clip, Engine::AudioPlayResult result) const
{
    std::string value;
    if (result == Engine::AudioPlayResult::InvalidVolume) {
        value = "volume " + std::to_string(clip.GetVolume());
    } else if (result == Engine::AudioPlayResult::InvalidPitch) {
        value = "pitch " + std::to_string(clip.GetPitch());
    } else {
        return;
    }
    Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + " cannot play " + RequiredAsset::Describe(clip) + ": " +
                               Engine::AudioPlayResultName(result) + " (" + value + ")");
}

void AudioServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<AudioServiceSO, Engine::AssetObject>("AudioServiceSO")
        .Field("_muteState", &AudioServiceSO::_muteState)
        .Field("_temporallyMuteState", &AudioServiceSO::_temporallyMuteState)
        .Method("IsMuted", &AudioServiceSO::IsMuted)
        .MethodFn<void, Engine::Ref<AudioClipSO>>("Play", [](AudioServiceSO& self, const Engine::Ref<AudioClipSO>& clip) {
            self.Play(RequiredAsset::Get(clip, self, "the clip to play"));
        });
}

} // namespace Tarnwick::Framework
