#include "game/board/Block.h"

#include "engine/scene/Transform.h"
#include "game/board/ColorPrototypeSO.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Game {

Block::Block(Engine::Ref<ColorPrototypeSO> color, Engine::Transform& transform)
    : _color(std::move(color)), _worldPosition(transform.GetPosition()), _transform(&transform)
{
}

Engine::Transform& Block::GetTransform() const
{
    Engine::Transform* transform = _transform.Get();
    if (transform == nullptr) {
        throw std::logic_error("the transform of this block has been destroyed");
    }
    return *transform;
}

} // namespace Tarnwick::Game
