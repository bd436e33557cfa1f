/*
 * Gives a clip its decoded sound, read from its file at most once per file set. Loading, Buffer
 * and all that goes through Buffer lead to EnsureLoaded, which `_attempted` turns into a no-op
 * after the first try. `_buffer` is never null: it starts as an empty sound and stays so when
 * reading fails.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentDataPath.h"
#include "engine/audio/WavReader.h"
#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Engine {

void AudioClip::SetFile(std::string file)
{
    _file = std::move(file);
    _attempted = false;
    // Drops the old sound now, so a new file that fails does not leave it playing.
    _buffer = std::make_shared<const AudioBuffer>();
}

void AudioClip::SetBuffer(AudioBuffer buffer)
{
    _buffer = std::make_shared<const AudioBuffer>(std::move(buffer));
    // Keeps EnsureLoaded from replacing this sound with the file's.
    _attempted = true;
}

void AudioClip::OnLoaded()
{
    if (AssetDatabase::Current() != nullptr) {
        EnsureLoaded();
    }
}

const std::shared_ptr<const AudioBuffer>& AudioClip::Buffer() const
{
    EnsureLoaded();
    return _buffer;
}

bool AudioClip::IsValid() const
{
    return !Buffer()->IsEmpty();
}

const std::string& AudioClip::Describe() const
{
    return GetAssetPath().empty() ? GetName() : GetAssetPath();
}

void AudioClip::EnsureLoaded() const
{
    if (_attempted) {
        return;
    }
    // Set before reading, so a failure is neither retried nor logged again.
    _attempted = true;
    std::string error;
    const std::filesystem::path file = ContentDataPath::Locate(_file, error);
    if (file.empty()) {
        Fail(error);
        return;
    }
    try {
        _buffer = std::make_shared<const AudioBuffer>(WavReader::Load(file));
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

void AudioClip::Fail(const std::string& why) const
{
    DebugLog::LogError("audio clip \"" + Describe() + "\": " + why + "; it plays nothing");
}

void AudioClip::Register(TypeRegistry& registry)
{
    registry.RegisterObject<AudioClip, AssetObject>("AudioClip").Field("file", &AudioClip::_file);
}

} // namespace Tarnwick::Engine
