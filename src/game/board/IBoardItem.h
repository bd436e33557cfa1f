#pragma once

#include <glm/vec3.hpp>

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Game {

// Something that occupies a board cell: a spot, a terminal, a block or a collectable container.
// Components implement GetTransform with their own transform; plain items return the transform
// they were given and keep it alive while they live.
class IBoardItem {
public:
    virtual ~IBoardItem() = default;

    virtual glm::vec3 GetWorldPosition() const = 0;
    virtual void SetWorldPosition(const glm::vec3& position) = 0;
    virtual Engine::Transform& GetTransform() const = 0;

protected:
    IBoardItem() = default;
    IBoardItem(const IBoardItem&) = default;
    IBoardItem& operator=(const IBoardItem&) = default;
};

} // namespace Tarnwick::Game
