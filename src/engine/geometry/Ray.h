#pragma once

#include <glm/glm.hpp>

namespace Tarnwick::Engine {

// A half-line: an origin and a unit direction. The direction is normalised whenever it is set;
// a zero (or too short) direction is kept as zero, and such a ray hits only what contains its
// origin.
class Ray {
public:
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction);

    const glm::vec3& GetOrigin() const { return _origin; }
    void SetOrigin(const glm::vec3& origin) { _origin = origin; }
    const glm::vec3& GetDirection() const { return _direction; }
    void SetDirection(const glm::vec3& direction);

    // The point at the given distance along the ray.
    glm::vec3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    glm::vec3 _origin{0.0f};
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
};

} // namespace Tarnwick::Engine
