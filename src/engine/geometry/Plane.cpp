#include "engine/geometry/Plane.h"

#include "engine/geometry/NormalizeOrZero.h"
#include "engine/geometry/Ray.h"

#include <cmath>

namespace Tarnwick::Engine {

namespace {
// Rays closer than this to parallel (cosine of the angle to the plane's normal) never hit: the
// hit point would be too far away to be meaningful.
constexpr float parallelEpsilon = 1e-6f;
} // namespace

Plane::Plane(const glm::vec3& normal, float distance) : _normal(NormalizeOrZero(normal)), _distance(distance) {}

Plane::Plane(const glm::vec3& normal, const glm::vec3& point)
    : _normal(NormalizeOrZero(normal)), _distance(-glm::dot(_normal, point))
{
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    enter = 0.0f;
    const float approach = glm::dot(ray.GetDirection(), _normal);
    if (!(std::fabs(approach) >= parallelEpsilon)) {
        return false;
    }
    const float distance = -GetDistanceToPoint(ray.GetOrigin()) / approach;
    if (!(distance >= 0.0f)) {
        return false;
    }
    enter = distance;
    return true;
}

} // namespace Tarnwick::Engine
