#pragma once

#include <glm/glm.hpp>

namespace Tarnwick::Engine {

class Ray;

// An axis-aligned box given by its centre and its extents (half its size on each axis). The
// extents are never negative: setters take their absolute value, so min never exceeds max.
class Bounds {
public:
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size);
    // The box spanning two corners, in any order.
    static Bounds FromMinMax(const glm::vec3& a, const glm::vec3& b);

    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    const glm::vec3& GetExtents() const { return _extents; }
    void SetExtents(const glm::vec3& extents) { _extents = glm::abs(extents); }
    glm::vec3 GetSize() const { return _extents * 2.0f; }
    void SetSize(const glm::vec3& size) { SetExtents(size * 0.5f); }
    glm::vec3 GetMin() const { return _center - _extents; }
    glm::vec3 GetMax() const { return _center + _extents; }
    void SetMinMax(const glm::vec3& a, const glm::vec3& b);

    // True when the point is inside the box or on its surface.
    bool Contains(const glm::vec3& point) const;
    // Grows the box just enough to hold the point (or the other box).
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);

    // Slab test. On a hit, `distance` is how far along the ray the box is entered; a ray that
    // starts inside the box (or on its surface) hits at distance 0. A ray parallel to an axis
    // misses unless its origin lies within that axis's slab; a ray with no direction hits only
    // when the box contains its origin. On a miss `distance` is set to 0.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;

    friend bool operator==(const Bounds& a, const Bounds& b)
    {
        return a._center == b._center && a._extents == b._extents;
    }

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _extents{0.0f};
};

} // namespace Tarnwick::Engine
