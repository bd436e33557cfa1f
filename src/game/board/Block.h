#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBlock.h"

#include <glm/vec3.hpp>

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Game {

class ColorPrototypeSO;

// A virtual block with a colour and a place: what a trial copy of the block layer holds while a
// tile is dragged over the board. A plain object, shared-owned by the layers and matches that
// hold it. Its world position is the transform's at construction and independent of it
// afterwards; exploding and glowing do nothing.
class Block final : public IBlock {
public:
    Block(Engine::Ref<ColorPrototypeSO> color, Engine::Transform& transform);

    glm::vec3 GetWorldPosition() const override { return _worldPosition; }
    // Replaces the stored position only; the transform does not move.
    void SetWorldPosition(const glm::vec3& position) override { _worldPosition = position; }
    // The transform given at construction; throws std::logic_error once it is destroyed.
    Engine::Transform& GetTransform() const override;

    const Engine::Ref<ColorPrototypeSO>& GetColor() const override { return _color; }
    void Explode() override {}
    void SetGlowState(bool) override {}

private:
    Engine::Ref<ColorPrototypeSO> _color;
    glm::vec3 _worldPosition;
    Engine::Ref<Engine::Transform> _transform;
};

} // namespace Tarnwick::Game
