/*
 * Keeps the list of running scenes and carries out loads and unloads, at once or at the end of a
 * frame. LoadScene and UnloadScene look at the frame depth: inside a frame they only queue, and
 * the outermost EndFrame empties the queues, unloads first. A scene leaves the list before Release
 * tears it down, so subscribers to sceneUnloaded no longer find it there. The persistent scene
 * lives in the same list, marked by a plain pointer that GetActiveScene and single loads use to
 * skip it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <filesystem>

namespace Tarnwick::Engine {

SceneManager::SceneManager(AssetDatabase& assets) : _assets(assets) {}

SceneManager::~SceneManager()
{
    // Goes from the back, so the persistent scene, kept at the front, is torn down last.
    while (!_scenes.empty()) {
        std::unique_ptr<Scene> scene = std::move(_scenes.back());
        _scenes.pop_back();
        Release(std::move(scene));
    }
}

// Any '/' or '.' makes the name a path, so "levels/one" comes back without ".json" added.
std::string SceneManager::PathOf(const std::string& name)
{
    if (name.find('/') != std::string::npos || name.find('.') != std::string::npos) {
        return name;
    }
    return "scenes/" + name + ".json";
}

void SceneManager::LoadScene(const std::string& name, LoadMode mode)
{
    if (_frameDepth > 0) {
        _pending.push_back(Pending{name, mode});
        return;
    }
    LoadNow(name, mode);
}

void SceneManager::ReloadActiveScene()
{
    Scene* active = GetActiveScene();
    // Only LoadNow gives a scene its path.
    if (active == nullptr || active->GetPath().empty()) {
        throw std::logic_error("there is no scene loaded from content to reload");
    }
    LoadScene(active->GetPath(), LoadMode::Single);
}

void SceneManager::EndFrame()
{
    // Frames can nest: with a depth of 2 the inner call leaves 1 and returns, and the queued work
    // waits for the outer one.
    if (--_frameDepth > 0) {
        return;
    }
    // The depth is 0 by now, so UnloadScene acts at once instead of queueing again. Both queues
    // are moved to locals because callbacks run in these loops could add to the members.
    std::vector<Scene*> unloads = std::move(_pendingUnloads);
    _pendingUnloads.clear();
    for (Scene* scene : unloads) {
        UnloadScene(*scene);
    }
    std::vector<Pending> pending = std::move(_pending);
    _pending.clear();
    for (const Pending& load : pending) {
        // Each load has its own try, so one that fails does not stop those queued after it.
        try {
            LoadNow(load.name, load.mode);
        } catch (const std::exception& error) {
            DebugLog::LogError("loading the scene \"" + load.name + "\" failed: " + error.what());
        }
    }
}

void SceneManager::LoadNow(const std::string& name, LoadMode mode)
{
    // Read the file first: a faulty scene must not take the running ones down.
    const ContentFile& file = _assets.LoadFile(PathOf(name));
    if (file.kind != ContentFile::Kind::Scene) {
        throw ContentError(file.path, "/$type", "expected a Scene file");
    }
    // ReloadActiveScene passes the active scene's own path, so name must not be read from here on:
    // the scene may be gone.
    if (mode == LoadMode::Single) {
        // Counts down (2, 1, 0 for three scenes), because an erase shifts only the entries behind
        // it, which were already visited.
        for (std::size_t i = _scenes.size(); i-- > 0;) {
            if (_scenes[i].get() != _persistent) {
                std::unique_ptr<Scene> old = std::move(_scenes[i]);
                _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(i));
                Release(std::move(old));
            }
        }
    }
    // The scene is named after the file: "scenes/Gameplay.json" gives "Gameplay".
    std::unique_ptr<Scene> scene = MakeScene(std::filesystem::path(file.path).stem().string());
    scene->SetPath(file.path);
    // Stays valid after the move below, which hands over the pointer and leaves the Scene where it
    // is.
    Scene& loaded = *scene;
    // Listed before its objects are made, so code they run while awakening already gets this scene
    // from GetActiveScene.
    _scenes.push_back(std::move(scene));
    std::vector<SceneObject*> roots = file.objects->RootObjects();
    loaded.InstantiateAll(std::vector<const SceneObject*>(roots.begin(), roots.end()));
    sceneLoaded.Invoke(loaded);
}

std::unique_ptr<Scene> SceneManager::MakeScene(const std::string& name)
{
    auto scene = std::make_unique<Scene>(name, Scene::Mode::Running);
    // An exception escaping a component's moment is logged; the frame goes on with the next one.
    scene->SetErrorHandler([](const Component& component, const char* moment, std::exception_ptr error) {
        std::string what = "an unknown exception";
        try {
            // Rethrowing is the way to reach the message inside an exception_ptr; anything not
            // derived from std::exception keeps the default text.
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            what = exception.what();
        } catch (...) {
        }
        DebugLog::LogError(component.GetTypeInfo().Name() + " on \"" + component.GetObjectName() + "\": " + moment +
                           " failed: " + what);
    });
    return scene;
}

void SceneManager::UnloadScene(Scene& scene)
{
    if (_frameDepth > 0) {
        _pendingUnloads.push_back(&scene);
        return;
    }
    auto found = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    if (found == _scenes.end()) {
        return;
    }
    std::unique_ptr<Scene> owned = std::move(*found);
    _scenes.erase(found);
    // Forgetting the pointer lets the next PersistentScene call make a new one.
    if (owned.get() == _persistent) {
        _persistent = nullptr;
    }
    Release(std::move(owned));
}

void SceneManager::Release(std::unique_ptr<Scene> scene)
{
    scene->Unload();
    sceneUnloaded.Invoke(*scene);
}

Scene* SceneManager::GetActiveScene() const
{
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) {
        if (it->get() != _persistent) {
            return it->get();
        }
    }
    return nullptr;
}

Scene& SceneManager::PersistentScene()
{
    if (_persistent == nullptr) {
        // Inserted at the front even when other scenes came first, which keeps the order that
        // Scenes() promises.
        _scenes.insert(_scenes.begin(), MakeScene("Persistent"));
        _persistent = _scenes.front().get();
    }
    return *_persistent;
}

} // namespace Tarnwick::Engine
