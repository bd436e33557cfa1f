/*
 * Lets content load or reload scenes through the running application. Both requests first go
 * through Scenes, which looks the application up afresh and logs an error if there is none, so its
 * callers just return on null.
 */
#include "framework/services/SceneLoaderServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace Tarnwick::Framework {

void SceneLoaderServiceSO::Reload()
{
    Engine::SceneManager* scenes = Scenes("reload the scene");
    if (scenes == nullptr) {
        return;
    }
    // An application can be running with no active scene; there is then nothing to load again, so
    // this case logs its own error.
    if (scenes->GetActiveScene() == nullptr) {
        Engine::DebugLog::LogError("SceneLoaderServiceSO \"" + GetName() + "\" cannot reload: no scene is running");
        return;
    }
    scenes->ReloadActiveScene();
}

void SceneLoaderServiceSO::Load(std::string name)
{
    if (Engine::SceneManager* scenes = Scenes("load a scene")) {
        scenes->LoadScene(name);
    }
}

// The request text completes the message: "load a scene" gives "cannot load a scene: no
// application is running".
Engine::SceneManager* SceneLoaderServiceSO::Scenes(const char* request) const
{
    Engine::Application* application = Engine::Application::Current();
    if (application == nullptr) {
        Engine::DebugLog::LogError("SceneLoaderServiceSO \"" + GetName() + "\" cannot " + request +
                                   ": no application is running");
        return nullptr;
    }
    return &application->Scenes();
}

void SceneLoaderServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<SceneLoaderServiceSO, Engine::AssetObject>("SceneLoaderServiceSO")
        .Method("Reload", &SceneLoaderServiceSO::Reload)
        .Method("Load", &SceneLoaderServiceSO::Load);
}

} // namespace Tarnwick::Framework
