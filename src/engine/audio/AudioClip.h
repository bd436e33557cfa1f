#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/audio/AudioBuffer.h"

#include <memory>
#include <string>

namespace Tarnwick::Engine {

class TypeRegistry;

// A sound from a WAV file in the content folder (16-bit PCM, mono or stereo; see WavReader):
//     {"$type": "AudioClip", "file": "audio/clips/PickUp.wav"}
// The file is read when the clip loads into the running game's asset database (so the first play
// does not wait on the disk), or on first use. A file that is missing or malformed is reported
// once in the debug log, naming the clip, the file and what is wrong; the clip then holds no
// sound and every play of it is refused, and the game goes on.
class AudioClip final : public AssetObject {
public:
    const std::string& GetFile() const { return _file; }
    // Sets the file to read on next use (a content path).
    void SetFile(std::string file);
    // Uses a sound made in code instead of a file.
    void SetBuffer(AudioBuffer buffer);

    // The decoded sound (empty when it could not be read). Shared, so that a voice playing it
    // keeps it alive even when the clip goes.
    const std::shared_ptr<const AudioBuffer>& Buffer() const;
    // False when the clip holds no sound.
    bool IsValid() const;
    double DurationSeconds() const { return Buffer()->DurationSeconds(); }
    // How the clip is named in logs: its content path, or its name when made in code.
    const std::string& Describe() const;

    static void Register(TypeRegistry& registry);

protected:
    void OnLoaded() override;

private:
    void EnsureLoaded() const;
    void Fail(const std::string& why) const;

    std::string _file;
    mutable std::shared_ptr<const AudioBuffer> _buffer = std::make_shared<const AudioBuffer>();
    mutable bool _attempted = false;
};

} // namespace Tarnwick::Engine
