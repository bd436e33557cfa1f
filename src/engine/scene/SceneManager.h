#pragma once

#include "engine/callbacks/SubscriberList.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class AssetDatabase;
class Scene;

// Loads scenes from content by name and keeps the running ones.
//
// A scene named "Gameplay" is the content file "scenes/Gameplay.json"; a name with a '/' or an
// extension is taken as a content path. Loading clones the file's objects into a new running
// scene (references between them remapped), awakening and enabling them; a single load first
// unloads every other scene except the persistent one, whose objects survive scene loads.
//
// A load asked for during a frame happens at the end of that frame, so that no component is torn
// down in the middle of its own moment. A load whose file is faulty leaves the running scenes as
// they are: asked for outside a frame it throws the ContentError, deferred it is logged.
class SceneManager {
public:
    enum class LoadMode { Single, Additive };

    explicit SceneManager(AssetDatabase& assets);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    // Loads the active scene's file again, as a single load.
    void ReloadActiveScene();
    // Unloads a scene (at the end of the frame when asked for during one).
    void UnloadScene(Scene& scene);

    // The scene loaded last that still runs, or nullptr.
    Scene* GetActiveScene() const;
    // A scene that is never unloaded by loads, for objects that must survive them.
    Scene& PersistentScene();
    // Every running scene, the persistent one first, then in load order.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    // Called after a scene is loaded and its objects enabled, and after a scene is unloaded (its
    // objects already destroyed; the scene itself is freed right after).
    SubscriberList<Scene&> sceneLoaded;
    SubscriberList<Scene&> sceneUnloaded;

    // The frame loop brackets each frame: loads asked for inside run at EndFrame.
    void BeginFrame() { ++_frameDepth; }
    void EndFrame();

    // "Gameplay" -> "scenes/Gameplay.json"; paths pass through.
    static std::string PathOf(const std::string& name);

private:
    struct Pending {
        std::string name;
        LoadMode mode;
    };

    void LoadNow(const std::string& name, LoadMode mode);
    static std::unique_ptr<Scene> MakeScene(const std::string& name);
    void Release(std::unique_ptr<Scene> scene);

    AssetDatabase& _assets;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _persistent = nullptr;
    std::vector<Pending> _pending;
    std::vector<Scene*> _pendingUnloads;
    int _frameDepth = 0;
};

} // namespace Tarnwick::Engine
