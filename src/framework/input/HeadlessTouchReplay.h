#pragma once

#include "engine/analytics/AnalyticsReporter.h"
#include "engine/storage/KeyValue.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class MemoryAnalyticsEventLog;
}

namespace Tarnwick::Framework {

class TouchSessionRecording;

// Plays a recorded session headless, frame by frame to its last recorded frame, as the game
// would have played it: from a fresh key-value store holding the recording's start values and
// level number, with the engine's random source seeded as it was, an analytics reporter that has
// finished initialising (as the games' does at start-up) and every frame's recorded time, screen
// size, wheel turn and touches. What the scene stored and reported is the result.
//
// It makes its store and reporter current while it lives and puts the previous ones back when it
// goes. Main thread only; one at a time.
class HeadlessTouchReplay {
public:
    struct Result {
        int frames = 0;
        // The level number stored at the end (LevelServiceSO).
        int storedLevel = 0;
        // The analytics reports, one JSON line each, as written.
        std::vector<std::string> analytics;
        // Everything stored at the end.
        Engine::KeyValueMap storedValues;
    };

    // The recording must outlive the replay.
    HeadlessTouchReplay(std::filesystem::path contentRoot, const TouchSessionRecording& recording);
    ~HeadlessTouchReplay();
    HeadlessTouchReplay(const HeadlessTouchReplay&) = delete;
    HeadlessTouchReplay& operator=(const HeadlessTouchReplay&) = delete;

    // Loads `scene` (the recording's own when empty) and plays every recorded frame; once per
    // replay, with no other application alive. Throws std::invalid_argument when there is no
    // scene to load, std::logic_error when it already ran or another application lives, and
    // Engine::ContentError for faulty content.
    Result Run(const std::string& scene = "");

    // An analytics line without its "time" member, the wall clock of the run that wrote it, so
    // that the reports of a session and of its replay compare equal. A line that is not a JSON
    // object is kept as it is.
    static std::string WithoutTime(const std::string& line);

    // The replay's store. Values put in it before Run are where the replay starts (the
    // recording's start values and level number are stored over them before the scene loads).
    Engine::MemoryKeyValueStore& Store() { return _store; }

private:
    std::filesystem::path _contentRoot;
    const TouchSessionRecording& _recording;
    Engine::MemoryKeyValueStore _store;
    Engine::MemoryAnalyticsEventLog* _log = nullptr;
    Engine::AnalyticsReporter _reporter;
    bool _ran = false;
    Engine::IKeyValueStore* _previousStore = nullptr;
    Engine::AnalyticsReporter* _previousReporter = nullptr;
};

} // namespace Tarnwick::Framework
