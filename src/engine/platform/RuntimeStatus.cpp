/*
 * Describes the running game as JSON: Describe gives the frame, screen, scenes and stored values,
 * DescribeObject a single object found by name or path. Find locates the object, and the helpers
 * turn its transform, UI rectangle or meshes into screen coordinates in pixels. Nothing here
 * changes the game; the answers reflect the state at the moment of the call, and the
 * world-to-screen parts depend on the current main camera.
 */
#include "engine/platform/RuntimeStatus.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace Tarnwick::Engine {

namespace {

nlohmann::json StoredValue(const KeyValue& value)
{
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::get_if<float>(&value)) {
        // JSON has no NaN or infinities; their names stand in.
        return std::isfinite(*number) ? nlohmann::json(*number) : nlohmann::json(std::to_string(*number));
    }
    // The string is what remains after the two checks above; std::get would throw
    // std::bad_variant_access for another type.
    return std::get<std::string>(value);
}

nlohmann::json Vector(glm::vec2 v) { return nlohmann::json::array({v.x, v.y}); }
nlohmann::json Vector(glm::vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// Walks from the object up to its root, putting each parent's name in front: "Blade" becomes
// "Sword/Blade", then "Player/Sword/Blade". FindByPath reads the same form, though siblings that
// share a name give the same path.
std::string PathOf(const SceneObject& object)
{
    std::string path = object.GetName();
    for (const Transform* parent = object.GetTransform().GetParent(); parent != nullptr; parent = parent->GetParent()) {
        path = parent->GetSceneObject().GetName() + "/" + path;
    }
    return path;
}

SceneObject* FindByPath(const Scene& scene, const std::string& path)
{
    std::size_t start = 0;
    std::size_t slash = path.find('/');
    // Without a slash the position is npos, and substr then takes the whole path.
    const std::string rootName = path.substr(0, slash);
    Transform* current = nullptr;
    for (SceneObject* root : scene.RootObjects()) {
        // The first live root of that name is the only one tried; if the rest of the path fails
        // below it, a second root with the same name is not searched.
        if (root->GetName() == rootName && !root->IsDestroyed()) {
            current = &root->GetTransform();
            break;
        }
    }
    // Takes one name per turn. For "A/B/C" the root is "A", then start 2 and slash 3 give "B",
    // then start 4 with no further slash gives "C" and ends the loop. A name that is not found
    // leaves current null, which ends it too.
    while (current != nullptr && slash != std::string::npos) {
        start = slash + 1;
        slash = path.find('/', start);
        current = current->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    }
    return current != nullptr ? &current->GetSceneObject() : nullptr;
}

// The object's own label wins, then the first direct child that has one, which covers a button
// whose caption is a child object. Deeper descendants are not searched.
const TextLabel* LabelOf(const SceneObject& object)
{
    if (const TextLabel* label = object.GetComponent<TextLabel>()) {
        return label;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (const TextLabel* label = child->GetSceneObject().GetComponent<TextLabel>()) {
            return label;
        }
    }
    return nullptr;
}

// The screen box, in pixels from the bottom left, around every vertex the drawn meshes of the
// object and its active descendants put in front of the main camera: [x, y, width, height], or
// null when there is none.
nlohmann::json MeshScreenBox(const SceneObject& object)
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    std::vector<MeshRenderer*> renderers;
    object.GetComponentsInChildren<MeshRenderer>(renderers);
    // The box starts inside out, so the first accepted vertex sets both corners.
    glm::vec2 low(std::numeric_limits<float>::infinity());
    glm::vec2 high(-std::numeric_limits<float>::infinity());
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->GetBuiltInMesh();
        if (mesh == nullptr || !renderer->IsActiveAndEnabled()) {
            continue;
        }
        const glm::mat4 toWorld = renderer->GetTransform().GetLocalToWorldMatrix();
        for (const MeshVertex& vertex : mesh->Vertices()) {
            const glm::vec3 point = camera->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(vertex.position, 1.0f)));
            // The depth decides whether a vertex lies in front of the camera. Those at or behind
            // it are left out, so an object partly behind the camera gets a box around its front
            // part alone.
            if (point.z > 0.0f) {
                low = glm::min(low, glm::vec2(point));
                high = glm::max(high, glm::vec2(point));
            }
        }
    }
    // With no vertex accepted, low.x is still +infinity and high.x -infinity, so the test fails
    // and null is returned before the infinities reach the JSON.
    if (!(low.x <= high.x)) {
        return nullptr;
    }
    // Corners (100, 200) and (180, 260) give [100, 200, 80, 60].
    return nlohmann::json::array({low.x, low.y, high.x - low.x, high.y - low.y});
}

} // namespace

// Gives [x, y] without the depth, or JSON null when there is no main camera or the point is not in
// front of it. A point outside the screen's edges still gets its coordinates.
nlohmann::json RuntimeStatus::ScreenPointOf(const glm::vec3& world)
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    return point.z > 0.0f ? Vector(glm::vec2(point)) : nlohmann::json(nullptr);
}

SceneObject* RuntimeStatus::Find(const SceneManager& scenes, const std::string& path)
{
    for (const auto& scene : scenes.Scenes()) {
        // A plain name is left to the scene's own lookup, while a path with a slash must begin at
        // a root object. Scenes are tried in the manager's order, and the first live match wins.
        SceneObject* found = path.find('/') == std::string::npos ? scene->FindObject(path) : FindByPath(*scene, path);
        if (found != nullptr && !found->IsDestroyed()) {
            return found;
        }
    }
    return nullptr;
}

nlohmann::json RuntimeStatus::Describe(Application& app, const KeyValueMap* stored)
{
    nlohmann::json status;
    status["frame"] = app.GetTime().GetFrameCount();
    status["time"] = app.GetTime().GetTimeSinceStart();
    status["screen"] = nlohmann::json::array({Screen::GetWidth(), Screen::GetHeight()});
    nlohmann::json scenes = nlohmann::json::array();
    for (const auto& scene : app.Scenes().Scenes()) {
        scenes.push_back(scene->GetName());
    }
    status["scenes"] = std::move(scenes);
    const Scene* active = app.Scenes().GetActiveScene();
    status["activeScene"] = active != nullptr ? nlohmann::json(active->GetName()) : nlohmann::json(nullptr);
    // Begins as an empty object, so "store" is present and is {} both for a null map and for an
    // empty one.
    nlohmann::json store = nlohmann::json::object();
    if (stored != nullptr) {
        for (const auto& [key, value] : *stored) {
            store[key] = StoredValue(value);
        }
    }
    status["store"] = std::move(store);
    return status;
}

// Returns JSON null when nothing matches. The keys "rect" and "text" appear only when the object
// has something to put there, so readers must allow for their absence.
nlohmann::json RuntimeStatus::DescribeObject(const SceneManager& scenes, const std::string& path)
{
    const SceneObject* object = Find(scenes, path);
    if (object == nullptr) {
        return nullptr;
    }
    nlohmann::json description;
    description["name"] = object->GetName();
    description["path"] = PathOf(*object);
    description["active"] = object->IsActiveInHierarchy();
    description["position"] = Vector(object->GetTransform().GetPosition());
    if (const UiRect* rect = object->GetComponent<UiRect>()) {
        const PixelRect pixels = rect->GetScreenRect();
        // A UI object is placed by its own rectangle and needs no camera; "screen" is the
        // rectangle's center, while "rect" starts at its minimum corner.
        description["screen"] = Vector(pixels.Center());
        description["rect"] = nlohmann::json::array({pixels.min.x, pixels.min.y, pixels.size.x, pixels.size.y});
    } else {
        // Other objects go through the camera, so "screen" can be null. It marks the object's
        // position, which need not be the middle of the mesh box.
        description["screen"] = ScreenPointOf(object->GetTransform().GetPosition());
        if (nlohmann::json box = MeshScreenBox(*object); !box.is_null()) {
            description["rect"] = std::move(box);
        }
    }
    if (const TextLabel* label = LabelOf(*object)) {
        description["text"] = label->GetText();
    }
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json childPositions = nlohmann::json::array();
    // Both arrays are filled in the same pass, so childPositions[i] belongs to children[i] even
    // when names repeat.
    for (const Transform* child : object->GetTransform().Children()) {
        children.push_back(child->GetObjectName());
        childPositions.push_back(Vector(child->GetPosition()));
    }
    description["children"] = std::move(children);
    description["childPositions"] = std::move(childPositions);
    return description;
}

} // namespace Tarnwick::Engine
