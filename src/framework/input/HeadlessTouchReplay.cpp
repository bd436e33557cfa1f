/*
 * Replays a recorded session in a private application and collects what it stored and reported.
 * The constructor swaps in its own key-value store and analytics reporter, Run plays the frames
 * against them, and the destructor puts the previous ones back. WithoutTime makes report lines
 * from different runs comparable.
 */
#include "framework/input/HeadlessTouchReplay.h"

#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "framework/input/TouchReplayBackend.h"
#include "framework/input/TouchSession.h"
#include "framework/input/TouchSessionRecording.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace Tarnwick::Framework {

HeadlessTouchReplay::HeadlessTouchReplay(std::filesystem::path contentRoot, const TouchSessionRecording& recording)
    : _contentRoot(std::move(contentRoot)), _recording(recording)
{
    auto log = std::make_unique<Engine::MemoryAnalyticsEventLog>();
    // The reporter takes ownership of the log; this plain pointer stays behind so that Run can
    // read the lines.
    _log = log.get();
    _reporter.SetEventLog(std::move(log));
    _previousStore = KeyValueStores::SetCurrent(&_store);
    _previousReporter = Engine::AnalyticsReporter::SetCurrent(&_reporter);
}

HeadlessTouchReplay::~HeadlessTouchReplay()
{
    // Restored here, while the members still exist, so the current pointers never refer to a
    // destroyed store or reporter.
    Engine::AnalyticsReporter::SetCurrent(_previousReporter);
    KeyValueStores::SetCurrent(_previousStore);
}

HeadlessTouchReplay::Result HeadlessTouchReplay::Run(const std::string& scene)
{
    const std::string sceneName = scene.empty() ? _recording.GetScene() : scene;
    if (sceneName.empty()) {
        throw std::invalid_argument("the recording names no scene to replay in, and none was given");
    }
    if (_ran) {
        throw std::logic_error("a headless replay runs once");
    }
    // The touch driver and other per-game helpers belong to the running application; with
    // another one alive they would stay with it and the replay would get no touches.
    if (Engine::Application::Current() != nullptr) {
        throw std::logic_error("a headless replay needs to be the only application, and another one is running");
    }
    // Set after the checks and before playing: a call refused above can be repeated, while a run
    // that throws midway still counts as the one run.
    _ran = true;
    _reporter.FinishInitialization(true, true);
    Result result;
    {
        Engine::HeadlessBackend platform;
        TouchReplayBackend backend(platform, _recording);
        Engine::Application application(backend, _contentRoot);
        TouchSession::BeginReplay(application, _recording);
        application.Scenes().LoadScene(sceneName);
        result.frames = application.RunFrames(_recording.FrameCount());
        // The level is read through the application's assets, so it has to be taken before this
        // block ends. The log and the store outlive the block and are read once the application is
        // gone, which includes whatever its teardown wrote.
        result.storedLevel = application.Assets().Load<LevelServiceSO>(TouchSession::LevelServicePath)->CurrentLevel();
    }
    result.analytics = _log->Lines();
    result.storedValues = _store.Values();
    return result;
}

std::string HeadlessTouchReplay::WithoutTime(const std::string& line)
{
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so returns the line as it came. The ordered type keeps the members in their
    // written order: {"b":1,"time":5,"a":2} becomes {"b":1,"a":2}.
    nlohmann::ordered_json report = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!report.is_object()) {
        return line;
    }
    report.erase("time");
    return report.dump();
}

} // namespace Tarnwick::Framework
