/*
 * Applies only scale and translation, so the result stays axis-aligned: a local centre of x 1
 * under scale 2 lands 2 from the transform's position.
 */
#include "game/board/BoundsArea.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"

#include <glm/common.hpp>

namespace Tarnwick::Game {

Engine::Bounds BoundsArea::GetBounds() const
{
    const Engine::Transform& transform = GetTransform();
    const glm::vec3 scale = transform.GetLocalScale();
    return Engine::Bounds(transform.GetPosition() + _bounds.GetCenter() * scale, _bounds.GetSize() * scale);
}

void BoundsArea::Expand(float size)
{
    // Each axis is clamped separately: half-extents (0.3, 2, 2) with size -1 become (0, 1.5, 1.5).
    _bounds.SetExtents(glm::max(_bounds.GetExtents() + glm::vec3(size * 0.5f), glm::vec3(0.0f)));
}

void BoundsArea::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<BoundsArea, Engine::Component>("BoundsArea")
        .Field("_bounds", &BoundsArea::_bounds)
        .Field("_debugColor", &BoundsArea::_debugColor);
}

} // namespace Tarnwick::Game
