#pragma once

#include "engine/core/Ref.h"
#include "game/board/ICollectableContainer.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Game {

// The collectables that tile blocks brought down on one board cell. A plain object, created when
// the first such collectable lands and shared-owned by the collectable layer and the matches that
// list it. It keeps an empty scene object named "Collectable Container" under the board as its
// transform; its world position is its own and writing it does not move that object.
class CollectableContainer final : public ICollectableContainer {
public:
    static constexpr const char* objectName = "Collectable Container";

    // Adds the first collectable, then creates the container's scene object at `worldPosition`
    // under `parent`, keeping that world position. The object goes into the parent's scene, or
    // the collectable's when there is no parent; throws std::invalid_argument when neither gives
    // a scene.
    CollectableContainer(const Engine::Ref<Collectable>& collectable, const glm::vec3& worldPosition,
                         Engine::Transform* parent);

    glm::vec3 GetWorldPosition() const override { return _worldPosition; }
    void SetWorldPosition(const glm::vec3& position) override { _worldPosition = position; }
    // The container's scene object's transform; throws std::logic_error once it is destroyed.
    Engine::Transform& GetTransform() const override;

    const std::vector<Engine::Ref<CollectableSO>>& GetCollectables() const override { return _collectableKinds; }
    void Add(const Engine::Ref<Collectable>& collectable) override;
    // Collects each collectable in order; the container raises nothing of its own.
    void Collect() override;
    bool Contains(const Engine::Ref<CollectableSO>& collectable) const override;

private:
    std::vector<Engine::Ref<Collectable>> _collectables;
    glm::vec3 _worldPosition;
    Engine::Ref<Engine::Transform> _transform;
    std::vector<Engine::Ref<CollectableSO>> _collectableKinds;
};

} // namespace Tarnwick::Game
