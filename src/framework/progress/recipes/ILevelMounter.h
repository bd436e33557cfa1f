#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Framework {

class LevelSliceBase;

// Builds a level a step at a time: each Next() places what comes next.
class ILevelMounter {
public:
    virtual ~ILevelMounter() = default;

    // Places the next part; false when there was nothing left to place.
    virtual bool Next() = 0;

    // A copy of the slice template's scene object, made a child of `parent` and placed at the
    // world position and rotation given; returns the copy's slice. Throws std::logic_error when
    // the copy holds no slice (the template's slice is not the first one on its object).
    static LevelSliceBase& CreateSlice(const LevelSliceBase& startGround, Engine::Transform& parent,
                                       const glm::vec3& position, const glm::quat& orientation);

protected:
    ILevelMounter() = default;
    ILevelMounter(const ILevelMounter&) = default;
    ILevelMounter& operator=(const ILevelMounter&) = default;
};

} // namespace Tarnwick::Framework
