#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/progress/recipes/ILevelMounter.h"
#include "framework/progress/recipes/ILevelProtype.h"
#include "framework/progress/recipes/LevelSliceBase.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <queue>

namespace Tarnwick::Framework {

// Places a level's slices under a parent, one per Next(), in the order start ground, required
// slices, end ground. The first goes to the world origin with no rotation; each later one joins
// the previous slice at its edge (position and rotation). Next() is false once every slice is
// placed.
class LevelMounterOnDemand final : public ILevelMounter {
public:
    // Throws std::logic_error naming the recipe when one of its slices is not set.
    LevelMounterOnDemand(Engine::Transform& parent, const ILevelProtype& prototype);

    // Throws std::logic_error when the parent has been destroyed.
    bool Next() override;

private:
    void Enqueue(const Engine::Ref<LevelSliceBase>& slice, const ILevelProtype& prototype, const char* what);

    Engine::Ref<Engine::Transform> _parent;
    std::queue<Engine::Ref<LevelSliceBase>> _queue;
    glm::vec3 _nextPosition{0.0F};
    glm::quat _nextRotation{1.0F, 0.0F, 0.0F, 0.0F};
};

} // namespace Tarnwick::Framework
