#pragma once

#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/audio/AudioTypes.h"
#include "framework/valuestate/KeyValueStores.h"
#include "support/TemporaryFolder.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Framework {

// A content folder with three sounds (audio/Pop, audio/Ding, audio/Chime: AudioClipSOs over one
// WAV at their own volumes and pitches), the two mute states and an audio service over them, run
// by a headless game whose output records what played. The player's store is in memory.
class AudioTestContent : public ::testing::Test {
protected:
    AudioTestContent()
    {
        RegisterAudioTypes();
        _previousStore = KeyValueStores::SetCurrent(&store);
        folder.Write("audio/clips/Pop.wav", Engine::WavBytes().Bytes());
        folder.Write("audio/clips/Pop.json", R"({"$type": "AudioClip", "file": "audio/clips/Pop.wav"})");
        Sound("Pop", 1.0f, 1.0f);
        Sound("Ding", 0.5f, 1.25f);
        Sound("Chime", 0.75f, 2.0f);
        folder.Write("values/Muted.json", R"({"$type": "BoolValuePersistentStateSO"})");
        folder.Write("values/TemporallyMuted.json", R"({"$type": "BoolValuePersistentStateSO"})");
        folder.Write("services/Audio.json", R"({"$type": "AudioServiceSO",
            "_muteState": {"$ref": "values/Muted.json"}, "_temporallyMuteState": {"$ref": "values/TemporallyMuted.json"}})");
    }
    ~AudioTestContent() override { KeyValueStores::SetCurrent(_previousStore); }

    void Sound(const std::string& name, float volume, float pitch)
    {
        folder.Write("audio/" + name + ".json", R"({"$type": "AudioClipSO", "audioClip": {"$ref": "audio/clips/Pop.json"},
            "volume": )" + std::to_string(volume) + R"(, "pitch": )" + std::to_string(pitch) + "}");
    }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return app.Assets().Load<T>(path);
    }

    const std::vector<Engine::PlayedSound>& Played() { return backend.Audio().Played(); }

    Engine::TemporaryFolder folder;
    Engine::MemoryKeyValueStore store;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, folder.Path()};

private:
    Engine::IKeyValueStore* _previousStore = nullptr;
};

} // namespace Tarnwick::Framework
