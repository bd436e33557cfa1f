#include "engine/geometry/Bounds.h"

#include "engine/geometry/Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarnwick::Engine {

namespace {
// Direction components smaller than this count as parallel to the slab: dividing by them would
// overflow, and dividing by an exact zero would turn a ray lying on a face into NaN.
constexpr float parallelEpsilon = 1e-12f;
} // namespace

Bounds::Bounds(const glm::vec3& center, const glm::vec3& size) : _center(center), _extents(glm::abs(size) * 0.5f) {}

Bounds Bounds::FromMinMax(const glm::vec3& a, const glm::vec3& b)
{
    Bounds bounds;
    bounds.SetMinMax(a, b);
    return bounds;
}

void Bounds::SetMinMax(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 min = glm::min(a, b);
    const glm::vec3 max = glm::max(a, b);
    _center = (min + max) * 0.5f;
    _extents = (max - min) * 0.5f;
}

bool Bounds::Contains(const glm::vec3& point) const
{
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    for (int axis = 0; axis < 3; ++axis) {
        if (!(point[axis] >= min[axis] && point[axis] <= max[axis])) {
            return false;
        }
    }
    return true;
}

void Bounds::Encapsulate(const glm::vec3& point)
{
    SetMinMax(glm::min(GetMin(), point), glm::max(GetMax(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(glm::min(GetMin(), other.GetMin()), glm::max(GetMax(), other.GetMax()));
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    distance = 0.0f;
    const glm::vec3& origin = ray.GetOrigin();
    const glm::vec3& direction = ray.GetDirection();
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    // Entry and exit distances of the part of the line inside every slab seen so far. Hits
    // behind the origin are cut off by starting the entry at 0.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(direction[axis]) < parallelEpsilon) {
            if (!(origin[axis] >= min[axis] && origin[axis] <= max[axis])) {
                return false;
            }
            continue;
        }
        float near = (min[axis] - origin[axis]) / direction[axis];
        float far = (max[axis] - origin[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (!(enter <= exit)) {
            return false;
        }
    }
    distance = enter;
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const
{
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

} // namespace Tarnwick::Engine
