/*
 * Answers where the next slice joins by reading the referenced edge transform afresh on each call.
 * Nothing is cached, so once that transform moves, later reads give its new pose.
 */
#include "framework/progress/recipes/LevelSlice.h"

#include "engine/reflection/TypeRegistry.h"

#include <stdexcept>

namespace Tarnwick::Framework {

// Both edge readers go through this check, so neither dereferences a null transform.
const Engine::Transform& LevelSlice::EdgeTransform() const
{
    const Engine::Transform* target = edge.Get();
    if (target == nullptr) {
        throw std::logic_error("LevelSlice on \"" + GetObjectName() + "\": edge is not set");
    }
    return *target;
}

glm::vec3 LevelSlice::Edge() const
{
    return EdgeTransform().GetPosition();
}

glm::quat LevelSlice::EdgeOrientation() const
{
    return EdgeTransform().GetRotation();
}

void LevelSlice::Register(Engine::TypeRegistry& registry)
{
    LevelSliceBase::Register(registry);
    registry.RegisterObject<LevelSlice, LevelSliceBase>("LevelSlice").Field("edge", &LevelSlice::edge);
}

} // namespace Tarnwick::Framework
