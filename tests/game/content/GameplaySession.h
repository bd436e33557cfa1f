/*
 * Hosts the whole game for one test and puts the global state back afterwards. The constructor
 * installs an in-memory store and reporter as the current ones, then creates the application,
 * stores the level and loads the scene, in that order. Tests then drive `app` and `backend` and
 * read the outcome through the lookups, the event log and the store. Sessions that overlap must
 * end in reverse order of creation, since each restores what it found.
 */
#pragma once

#include "engine/analytics/AnalyticsReporter.h"
#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/GameTypes.h"
#include "game/gameplay/GameplayTypes.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Tarnwick::Game::Testing {

// The game's gameplay scene running headless on a portrait phone's screen, started at a stored
// level number, with the player's store in memory and the analytics reports kept in memory.
class GameplaySession {
public:
    explicit GameplaySession(int level, std::filesystem::path content = TARNWICK_CONTENT_DIR)
    {
        RegisterGameTypes();
        RegisterGameplayTypes();
        auto log = std::make_unique<Engine::MemoryAnalyticsEventLog>();
        // The reporter takes ownership of the log, so a plain pointer is kept first for reading
        // the lines later.
        events = log.get();
        reporter.SetEventLog(std::move(log));
        previousStore = Framework::KeyValueStores::SetCurrent(&store);
        previousReporter = Engine::AnalyticsReporter::SetCurrent(&reporter);
        reporter.FinishInitialization(true, true);
        app = std::make_unique<Engine::Application>(backend, std::move(content));
        // The level must be stored before the scene loads, because the scene starts at the stored
        // level.
        app->Assets().Load<Framework::LevelServiceSO>("services/LevelService.json")->SetCurrentLevel(level);
        app->Scenes().LoadScene("Gameplay");
        app->RunFrames(2);
    }

    ~GameplaySession()
    {
        // The application goes first, while the store and reporter it ran with are still current.
        app.reset();
        Engine::AnalyticsReporter::SetCurrent(previousReporter);
        Framework::KeyValueStores::SetCurrent(previousStore);
    }

    // A copy would restore the globals twice, and they point at this object's own members.
    GameplaySession(const GameplaySession&) = delete;
    GameplaySession& operator=(const GameplaySession&) = delete;

    // Fetched on each call, so it follows a reload; a reference kept from before one must not be
    // reused.
    Engine::Scene& Scene() const { return *app->Scenes().GetActiveScene(); }

    // The first component of that type in the scene, or nullptr.
    template <class T>
    T* Find() const
    {
        for (const std::shared_ptr<Engine::SceneObject>& object : Scene().Objects()) {
            if (T* component = object->GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

    // True when some analytics report holds every text of `parts`.
    bool Reported(std::initializer_list<const char*> parts) const
    {
        for (const std::string& line : events->Lines()) {
            // The texts may appear in any order but must share one line.
            bool all = true;
            for (const char* part : parts) {
                all = all && line.find(part) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }

    Engine::MemoryKeyValueStore store;
    Engine::MemoryAnalyticsEventLog* events = nullptr;
    Engine::AnalyticsReporter reporter;
    // The screen size that the visibility checks in the tests rely on.
    Engine::HeadlessBackend backend{{1080, 1920}};
    std::unique_ptr<Engine::Application> app;

private:
    Engine::IKeyValueStore* previousStore = nullptr;
    Engine::AnalyticsReporter* previousReporter = nullptr;
};

} // namespace Tarnwick::Game::Testing
