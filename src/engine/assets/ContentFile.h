#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class AssetObject;
class Object;
class Scene;
class SceneObject;

// One loaded content file and what was built from it.
//
// Three kinds, told apart by the top-level "$type":
//   an asset     {"$type": "SomeAssetType", "field": value, ...}
//   a template   {"$type": "Template", "root": <object>}
//   a scene      {"$type": "Scene", "objects": [<object>, ...]}
// where <object> is {"name": "...", "active": true, "$id": "...", "components": [...],
// "children": [<object>, ...]} and each component is {"$type": "...", "$id": "...", fields...}.
// Templates and scenes keep their objects in a scene that runs nothing (Scene::Mode::Template):
// a template is cloned with Instantiate, a scene file is cloned into a running scene when loaded.
class ContentFile {
public:
    enum class Kind { Asset, Template, Scene };

    // One object that was read from the file, with where its JSON is (for the bake tool).
    struct Entry {
        Object* object;
        nlohmann::json::json_pointer pointer;
    };

    ContentFile(std::string path, Kind kind);
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;
    ~ContentFile();

    // The object a reference to the whole file means: the asset, or the template's root.
    std::shared_ptr<Object> MainObject() const;

    std::string path;
    Kind kind;
    nlohmann::json document;
    std::shared_ptr<AssetObject> asset;
    std::unique_ptr<Scene> objects;
    SceneObject* root = nullptr;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> localIds;
    std::vector<Entry> entries;
    // How this file's references were spelled, by the object each one resolved to, so that a
    // reference that reached a component through its scene object's id is written back the same way.
    std::map<const Object*, std::string> referenceSpellings;
};

} // namespace Tarnwick::Engine
