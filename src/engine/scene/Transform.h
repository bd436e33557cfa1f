#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

class TypeRegistry;

// Position, rotation and scale of a scene object, and its place in the hierarchy. Every scene
// object has exactly one, created with it and never removed.
class Transform final : public Component {
public:
    Transform* GetParent() const { return _parent; }
    // Re-parents the object. With `worldPositionStays` the world position, rotation and scale are
    // kept (the local values are recomputed); otherwise the local values are kept. A parent in
    // the object's own subtree, or in another scene, is refused (returns false).
    bool SetParent(Transform* parent, bool worldPositionStays = true);

    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return _children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // The first direct child with this name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    const glm::vec3& GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) { _localPosition = position; }
    const glm::quat& GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) { _localRotation = glm::normalize(rotation); }
    const glm::vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) { _localScale = scale; }
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // The world scale, ignoring any shear of rotated, non-uniformly scaled parents.
    glm::vec3 GetLossyScale() const;

    glm::mat4 GetLocalMatrix() const;
    // Kept from the last call while neither this transform's local values nor any ancestor's
    // have changed, so that drawing a frame of objects that stand still computes no matrices.
    const glm::mat4& GetLocalToWorldMatrix() const;
    glm::mat4 GetWorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    // Axes in world space: forward is local +Z, up local +Y, right local +X.
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    static void Register(TypeRegistry& registry);

private:
    friend class SceneObject;
    friend class Scene;

    void DetachFromParent();
    bool WorldMatrixIsCurrent() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    // The world matrix and what it was computed from. The local values are compared, not marked
    // dirty by the setters, because content loading and cloning write the fields directly. Each
    // computation takes a new version from one program-wide counter, so a child sees any change
    // of its parent's matrix (and a new parent) by the version alone; 0 is "never computed".
    struct WorldCache {
        glm::mat4 localToWorld{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::uint64_t parentVersion = 0;
        std::uint64_t version = 0;
    };
    mutable WorldCache _world;
};

} // namespace Tarnwick::Engine
