/*
 * Copies the transform's position once, when the block is built, while GetTransform goes back
 * through the stored reference and checks it at each call.
 */
#include "game/board/Block.h"

#include "engine/scene/Transform.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/RequiredReference.h"

#include <utility>

namespace Tarnwick::Game {

Block::Block(Engine::Ref<ColorPrototypeSO> color, Engine::Transform& transform)
    : _color(std::move(color)), _worldPosition(transform.GetPosition()), _transform(&transform)
{
}

Engine::Transform& Block::GetTransform() const
{
    return RequiredReference::GetLive(_transform, "the transform of this block");
}

} // namespace Tarnwick::Game
