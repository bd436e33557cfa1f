#pragma once

#include "engine/render/MeshVertex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

// Triangles over shared vertices, with 16-bit indices (what GL ES 2 and WebGL 1 draw without an
// extension). Front faces wind counter-clockwise as the camera sees them: in the engine's
// left-handed space, a triangle (a, b, c) faces away from cross(b - a, c - a).
class Mesh {
public:
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint16_t>& Indices() const { return _indices; }

    // Adds a vertex and returns its index. Throws std::length_error past 65536 vertices.
    std::uint16_t AddVertex(const glm::vec3& position, const glm::vec3& normal);
    // Adds a triangle; its winding is set from its vertices' normals by Orient.
    void AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    // Two triangles over a quadrilateral a-b-c-d given in order around its edge.
    void AddQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d);

    // Winds every triangle so that it faces the way its vertices' normals point. Generators add
    // triangles in whatever order is natural and call this once at the end.
    void Orient();

private:
    std::string _name;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

} // namespace Tarnwick::Engine
