#pragma once

#include "engine/storage/KeyValue.h"

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Tarnwick::Engine {

class Application;
class SceneManager;
class SceneObject;

// A read-only description of the running game, as JSON, for tests that drive a real build from
// outside (the browser tests read it through the page): nothing here changes the game.
//
// Describe:
//     {"frame": 12, "time": 0.2, "screen": [1170, 2532],
//      "scenes": ["Demo"], "activeScene": "Demo", "store": {"DemoPlayCount": 1}}
// DescribeObject, for an object found by path ("Canvas/Button Bar/Play Button": a root object's
// name, then child names) or, without a '/', by name at any depth:
//     {"name": "Play Button", "path": "Canvas/Button Bar/Play Button", "active": true,
//      "position": [x, y, z], "screen": [x, y], "rect": [x, y, width, height], "text": "Play",
//      "children": ["Label"], "childPositions": [[x, y, z]]}
// `position` is the world position. `screen` is where it shows, in pixels from the bottom left:
// a UI element's rectangle centre, otherwise the main camera's view of its position (null without
// a main camera or behind it). `rect` is a UI element's rectangle, or else the main camera's
// screen box around the meshes the object and its active descendants draw ([x, y, width,
// height] in pixels from the bottom left; left out when nothing shows). `text` is a text
// label's text (on the object or, for a button, on its first child with one), left out when
// there is none. `children` names the object's children in order, and `childPositions` gives their world
// positions (children may share a name). Not found: null.
class RuntimeStatus {
public:
    // `stored` is every value of the player's store (null: none).
    static nlohmann::json Describe(Application& app, const KeyValueMap* stored);
    static nlohmann::json DescribeObject(const SceneManager& scenes, const std::string& path);

    // Where the main camera shows the world point, in pixels from the bottom left: [x, y], or null
    // without a main camera or behind it.
    static nlohmann::json ScreenPointOf(const glm::vec3& world);

    // The object at `path`, or nullptr.
    static SceneObject* Find(const SceneManager& scenes, const std::string& path);
};

} // namespace Tarnwick::Engine
