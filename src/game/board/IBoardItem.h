#pragma once

#include <glm/vec3.hpp>

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Game {

// Something that occupies a board cell: a spot, a terminal, a block or a collectable container.
// The board lies in the world's horizontal plane: a board column runs along world x, a row along
// world z.
//
// Components answer with their own transform and move it when their position is written. Plain
// items (a trial Block, a CollectableContainer) keep a position of their own, which writing
// changes without moving any scene object, and return the transform they were given; they do not
// keep it alive, and once its scene object is destroyed GetTransform throws std::logic_error.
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
