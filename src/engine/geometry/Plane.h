#pragma once

#include <glm/glm.hpp>

namespace Tarnwick::Engine {

class Ray;

// An infinite plane: the points p with dot(normal, p) + distance == 0. The normal is unit length
// (normalised when set); a zero normal gives a degenerate plane that no ray hits.
class Plane {
public:
    Plane() = default;
    Plane(const glm::vec3& normal, float distance);
    // The plane with this normal through this point.
    Plane(const glm::vec3& normal, const glm::vec3& point);

    const glm::vec3& GetNormal() const { return _normal; }
    float GetDistance() const { return _distance; }

    // Signed distance from the plane: positive on the side the normal points to.
    float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(_normal, point) + _distance; }
    // True when the point is on the side the normal points to.
    bool GetSide(const glm::vec3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    glm::vec3 ClosestPointOnPlane(const glm::vec3& point) const { return point - _normal * GetDistanceToPoint(point); }

    // On a hit, `enter` is the distance along the ray to the plane (0 when the origin lies on
    // it). Returns false, with `enter` 0, for a ray parallel to the plane and for a plane behind
    // the ray's origin.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    glm::vec3 _normal{0.0f, 1.0f, 0.0f};
    float _distance = 0.0f;
};

} // namespace Tarnwick::Engine
