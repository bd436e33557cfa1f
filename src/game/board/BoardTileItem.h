#pragma once

#include "engine/scene/Transform.h"
#include "game/board/BoardTile.h"

#include <glm/vec3.hpp>

namespace Tarnwick::Game {

// A board item that is a scene component: its world position is its transform's, and writing the
// position moves the transform.
template <class TItem>
class BoardTileItem : public BoardTile, public TItem {
public:
    glm::vec3 GetWorldPosition() const override { return GetTransform().GetPosition(); }
    void SetWorldPosition(const glm::vec3& position) override { GetTransform().SetPosition(position); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

protected:
    BoardTileItem() = default;
};

} // namespace Tarnwick::Game
