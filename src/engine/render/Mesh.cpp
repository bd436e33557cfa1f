/*
 * Builds an indexed triangle mesh: vertices go in first, triangles refer to them by the returned
 * indices, and a final pass fixes the winding.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

#include <limits>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Engine {

std::uint16_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal)
{
    // Checked before adding: with 65535 vertices stored, one more still gets index 65535, and the
    // next call throws.
    if (_vertices.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("mesh \"" + _name + "\" has more vertices than 16-bit indices reach");
    }
    // The given normal may have any length except zero, which cannot be normalized.
    _vertices.push_back(MeshVertex{position, glm::normalize(normal)});
    return static_cast<std::uint16_t>(_vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void Mesh::AddQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::Orient()
{
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const MeshVertex& a = _vertices[_indices[i]];
        const MeshVertex& b = _vertices[_indices[i + 1]];
        const MeshVertex& c = _vertices[_indices[i + 2]];
        // For (0,0,0), (1,0,0), (0,1,0) with normals +Z the cross product is +Z and the dot
        // product 3, so b and c swap. A zero dot product, as from a degenerate triangle, leaves
        // the order alone.
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(facing, a.normal + b.normal + c.normal) > 0.0f) {
            std::swap(_indices[i + 1], _indices[i + 2]);
        }
    }
}

} // namespace Tarnwick::Engine
