#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/tile/TileTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// The game's own content folder, read by a headless application (so that looks that tween have a
// running game to tween on), with its templates cloned into a running scene as the level does.
class PiecesContent : public TileTestScene {
protected:
    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return app.Assets().Load<T>(path);
    }

    Engine::SceneObject& CloneTemplate(const std::string& path)
    {
        const Engine::Ref<Engine::SceneObject> original = Load<Engine::SceneObject>(path);
        EXPECT_FALSE(original.IsNone()) << path;
        return scene.Instantiate(*original);
    }

    // The content paths of the JSON files in a folder of the content, sorted.
    static std::vector<std::string> FilesIn(const std::string& folder)
    {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TARNWICK_CONTENT_DIR) / folder)) {
            if (entry.path().extension() == ".json") {
                paths.push_back(folder + "/" + entry.path().filename().string());
            }
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // The first object named `name` in the tree under `root` (root included), depth first.
    static Engine::SceneObject* Find(const Engine::SceneObject& root, const std::string& name)
    {
        if (root.GetName() == name) {
            return const_cast<Engine::SceneObject*>(&root);
        }
        const Engine::Transform& transform = root.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
            if (Engine::SceneObject* found = Find(transform.GetChild(i)->GetSceneObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }

    // The renderer on the object named `name` under `root`; nullptr when there is none.
    static const Engine::MeshRenderer* RendererOf(const Engine::SceneObject& root, const std::string& name)
    {
        const Engine::SceneObject* object = Find(root, name);
        return object != nullptr ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
    }

    static bool IsShown(const Engine::SceneObject& root, const std::string& name)
    {
        const Engine::SceneObject* object = Find(root, name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr && object->IsActiveInHierarchy();
    }

    Engine::HeadlessBackend backend;
    Engine::Application app{backend, TARNWICK_CONTENT_DIR};
};

} // namespace Tarnwick::Game::Testing
