#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/callbacks/SubscriberList.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tarnwick::Engine {
class Transform;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// Shares one scene transform through an asset, so that objects in other scenes or templates can
// follow it without referring to it: a TransformTracker registers its own transform here, readers
// ask for its position, rotation and axes, and OnChangeTransform tells them when another
// transform is tracked. Tracks none at first.
class TransformDataSO final : public Engine::AssetObject {
public:
    // The tracked transform; none when nothing is tracked or the tracked one was destroyed.
    const Engine::Ref<Engine::Transform>& GetTransform() const { return _transform; }
    // Tracks `transform` and raises OnChangeTransform, unless it is the one already tracked (none
    // replacing a tracked transform that has been destroyed is a change).
    void SetTransform(const Engine::Ref<Engine::Transform>& transform);

    // The tracked transform's world and local position and rotation and its world axes. Each
    // throws std::logic_error naming the asset when no transform is tracked.
    glm::vec3 GetPosition() const;
    glm::vec3 GetLocalPosition() const;
    glm::quat GetRotation() const;
    glm::quat GetLocalRotation() const;
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    // Raised after the tracked transform changed; emptied when the asset is destroyed.
    Engine::SubscriberList<>& OnChangeTransform() { return _onChangeTransform; }

    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnDestroyed() override;

private:
    const Engine::Transform& Tracked() const;

    Engine::Ref<Engine::Transform> _transform;
    Engine::SubscriberList<> _onChangeTransform;
};

} // namespace Tarnwick::Framework
