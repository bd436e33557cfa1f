/*
 * Builds the engine's fixed set of meshes from code and looks them up by name. The builder
 * functions generate vertices and triangles, mostly from 2D outlines that the cap and wall helpers
 * raise into the XZ plane, and finish with a call to Orient once the triangles are in. Library
 * owns the finished meshes and is created by the first lookup or name listing; after that both
 * work on the same constant objects.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>
#include <memory>

namespace Tarnwick::Engine {

namespace {
constexpr int roundSegments = 24; // around a cylinder or a sphere
// Bands from pole to pole, which takes sphereRings + 1 rows of vertices.
constexpr int sphereRings = 12;
constexpr int cornerSegments = 4; // per rounded corner of a tile

Mesh MakeCube()
{
    Mesh mesh("Cube");
    const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                              glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
    // Each face gets four vertices of its own, because neighbouring faces meet at a corner with
    // different normals.
    for (const glm::vec3& normal : normals) {
        // Two axes across the face, so that its corners go around its edge.
        const glm::vec3 u(normal.y != 0.0f ? 1.0f : 0.0f, normal.y == 0.0f ? 1.0f : 0.0f, 0.0f);
        // For the +X face u is +Y and v is +Z, so a to d are (0.5, -0.5, -0.5), (0.5, 0.5, -0.5),
        // (0.5, 0.5, 0.5) and (0.5, -0.5, 0.5): once around the edge, as AddQuad needs them.
        const glm::vec3 v = glm::cross(normal, u);
        const glm::vec3 centre = normal * 0.5f;
        const std::uint16_t a = mesh.AddVertex(centre - (u + v) * 0.5f, normal);
        const std::uint16_t b = mesh.AddVertex(centre + (u - v) * 0.5f, normal);
        const std::uint16_t c = mesh.AddVertex(centre + (u + v) * 0.5f, normal);
        const std::uint16_t d = mesh.AddVertex(centre - (u - v) * 0.5f, normal);
        mesh.AddQuad(a, b, c, d);
    }
    mesh.Orient();
    return mesh;
}

Mesh MakeQuad()
{
    Mesh mesh("Quad");
    const glm::vec3 normal(0.0f, 0.0f, -1.0f);
    const std::uint16_t a = mesh.AddVertex({-0.5f, -0.5f, 0.0f}, normal);
    const std::uint16_t b = mesh.AddVertex({0.5f, -0.5f, 0.0f}, normal);
    const std::uint16_t c = mesh.AddVertex({0.5f, 0.5f, 0.0f}, normal);
    const std::uint16_t d = mesh.AddVertex({-0.5f, 0.5f, 0.0f}, normal);
    mesh.AddQuad(a, b, c, d);
    mesh.Orient();
    return mesh;
}

// A flat cap at height y over an outline of points, as a fan around its centre.
void AddCap(Mesh& mesh, const std::vector<glm::vec2>& outline, float y, const glm::vec3& normal)
{
    const std::uint16_t centre = mesh.AddVertex({0.0f, y, 0.0f}, normal);
    // The outline's vertices follow the centre directly, so their indices are computed instead of
    // stored. Adding another vertex in between would shift the whole fan.
    const auto first = static_cast<std::uint16_t>(centre + 1);
    for (const glm::vec2& point : outline) {
        mesh.AddVertex({point.x, y, point.y}, normal);
    }
    const auto count = static_cast<std::uint16_t>(outline.size());
    for (std::uint16_t i = 0; i < count; ++i) {
        // The modulo closes the fan. Three points in a new mesh give the triangles (0, 1, 2), (0,
        // 2, 3) and (0, 3, 1).
        mesh.AddTriangle(centre, static_cast<std::uint16_t>(first + i), static_cast<std::uint16_t>(first + (i + 1) % count));
    }
}

// The upright wall around an outline from y0 to y1, with the given outward normals.
void AddWall(Mesh& mesh, const std::vector<glm::vec2>& outline, const std::vector<glm::vec2>& normals, float y0, float y1)
{
    // The wall adds its own vertices after whatever the mesh already holds. It can't share those
    // of the caps, whose normals point up or down; that keeps the rim a sharp edge. Normals must
    // have one entry per outline point.
    const auto first = static_cast<std::uint16_t>(mesh.Vertices().size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec3 normal(normals[i].x, 0.0f, normals[i].y);
        mesh.AddVertex({outline[i].x, y0, outline[i].y}, normal);
        mesh.AddVertex({outline[i].x, y1, outline[i].y}, normal);
    }
    const auto count = static_cast<std::uint16_t>(outline.size());
    for (std::uint16_t i = 0; i < count; ++i) {
        const auto next = static_cast<std::uint16_t>((i + 1) % count);
        // Point i owns two vertices, the y0 one at first + 2 * i and the y1 one right after it.
        // The quad goes along y0 to the next point, up, and back along y1.
        mesh.AddQuad(static_cast<std::uint16_t>(first + 2 * i), static_cast<std::uint16_t>(first + 2 * next),
                     static_cast<std::uint16_t>(first + 2 * next + 1), static_cast<std::uint16_t>(first + 2 * i + 1));
    }
}

// A circle of roundSegments points around the origin, counter-clockwise from +X.
std::vector<glm::vec2> Circle(float radius)
{
    std::vector<glm::vec2> outline;
    // Stops one step short of the full turn: the users of an outline join its last point to its
    // first, and a repeated point would add an empty triangle.
    for (int i = 0; i < roundSegments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / roundSegments;
        outline.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return outline;
}

Mesh MakeRoundedTile()
{
    Mesh mesh("RoundedTile");
    const float radius = PrimitiveMeshes::tileCornerRadius;
    // The corner arcs are centred at 0.5 - 0.18 = 0.32 from the middle, so arc and radius together
    // reach exactly 0.5.
    const float inner = 0.5f - radius;
    // In the order of the quadrants, because the corner number also sets the starting angle of its
    // arc below.
    const std::array<glm::vec2, 4> corners = {glm::vec2(inner, inner), glm::vec2(-inner, inner), glm::vec2(-inner, -inner),
                                              glm::vec2(inner, -inner)};
    std::vector<glm::vec2> outline;
    std::vector<glm::vec2> normals;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the arc are included, so a corner has five points and the outline twenty.
        // The straight sides need no points of their own: they run from the last point of one arc
        // to the first of the next, and as both have the same normal the side is shaded flat.
        for (int step = 0; step <= cornerSegments; ++step) {
            // Corner 1, step 2 gives 90 * (1 + 2 / 4) = 135 degrees, the middle of the second
            // corner.
            const float angle = glm::half_pi<float>() * (static_cast<float>(corner) + static_cast<float>(step) / cornerSegments);
            const glm::vec2 direction(std::cos(angle), std::sin(angle));
            outline.push_back(corners[static_cast<std::size_t>(corner)] + direction * radius);
            normals.push_back(direction);
        }
    }
    const float half = PrimitiveMeshes::tileHeight * 0.5f;
    // Both caps run through the same outline in the same direction although they face opposite
    // ways, so Orient has to come after them.
    AddCap(mesh, outline, half, {0.0f, 1.0f, 0.0f});
    AddCap(mesh, outline, -half, {0.0f, -1.0f, 0.0f});
    AddWall(mesh, outline, normals, -half, half);
    mesh.Orient();
    return mesh;
}

Mesh MakeCylinder()
{
    Mesh mesh("Cylinder");
    const std::vector<glm::vec2> outline = Circle(0.5f);
    std::vector<glm::vec2> normals;
    for (const glm::vec2& point : outline) {
        // The points lie at radius 0.5, so doubling them gives normals of length 1.
        normals.push_back(point * 2.0f);
    }
    AddCap(mesh, outline, 0.5f, {0.0f, 1.0f, 0.0f});
    AddCap(mesh, outline, -0.5f, {0.0f, -1.0f, 0.0f});
    AddWall(mesh, outline, normals, -0.5f, 0.5f);
    mesh.Orient();
    return mesh;
}

Mesh MakeSphere()
{
    Mesh mesh("Sphere");
    // Ring 0 is the pole at +Y and ring 12 the one at -Y. Each ring has 24 vertices, the poles
    // too, where they share one position; the index formula below relies on that equal count.
    for (int ring = 0; ring <= sphereRings; ++ring) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / sphereRings;
        for (int i = 0; i < roundSegments; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / roundSegments;
            // A unit vector, so it serves as the normal as it is and as the position once halved.
            const glm::vec3 direction(std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle));
            mesh.AddVertex(direction * 0.5f, direction);
        }
    }
    for (int ring = 0; ring < sphereRings; ++ring) {
        for (int i = 0; i < roundSegments; ++i) {
            const int next = (i + 1) % roundSegments;
            const auto at = [](int r, int s) { return static_cast<std::uint16_t>(r * roundSegments + s); };
            // The pole rings collapse to a point: one triangle there, not a quad.
            if (ring > 0) {
                mesh.AddTriangle(at(ring, i), at(ring, next), at(ring + 1, next));
            }
            // The band at the first pole gets this triangle alone and the band at the last pole
            // just the one above; the bands between get both. That makes 24 * (2 * 12 - 2) = 528
            // triangles.
            if (ring + 1 < sphereRings) {
                mesh.AddTriangle(at(ring, i), at(ring + 1, next), at(ring + 1, i));
            }
        }
    }
    mesh.Orient();
    return mesh;
}

// The symbols: flat outlines at y = 0 facing +Y, as fans around their centre (each outline is
// seen whole from its centre, so the fan covers it exactly).
glm::vec3 SymbolNormal()
{
    return {0.0f, 1.0f, 0.0f};
}

// The outline may run either way round: Circle and CrossOutline turn from +X towards +Z, the
// triangle and the diamond the other way. It must surround the origin, where AddCap puts the
// centre of the fan.
Mesh MakeFlatSymbol(const char* name, const std::vector<glm::vec2>& outline)
{
    Mesh mesh(name);
    AddCap(mesh, outline, 0.0f, SymbolNormal());
    mesh.Orient();
    return mesh;
}

Mesh MakeSymbolRing()
{
    Mesh mesh("SymbolRing");
    const std::vector<glm::vec2> outer = Circle(0.5f);
    const std::vector<glm::vec2> inner = Circle(0.5f - PrimitiveMeshes::symbolRingWidth);
    // Outer and inner points alternate, outer at 2 * i and inner at 2 * i + 1. The indices below
    // start at 0, so the mesh must be empty here.
    for (std::size_t i = 0; i < outer.size(); ++i) {
        mesh.AddVertex({outer[i].x, 0.0f, outer[i].y}, SymbolNormal());
        mesh.AddVertex({inner[i].x, 0.0f, inner[i].y}, SymbolNormal());
    }
    const auto count = static_cast<std::uint16_t>(outer.size());
    for (std::uint16_t i = 0; i < count; ++i) {
        const auto next = static_cast<std::uint16_t>((i + 1) % count);
        mesh.AddQuad(static_cast<std::uint16_t>(2 * i), static_cast<std::uint16_t>(2 * next),
                     static_cast<std::uint16_t>(2 * next + 1), static_cast<std::uint16_t>(2 * i + 1));
    }
    mesh.Orient();
    return mesh;
}

std::vector<glm::vec2> CrossOutline()
{
    // Half the arm width, 0.17: the inner corners of the plus lie at 0.17 on both axes, the arm
    // ends at 0.5.
    const float arm = PrimitiveMeshes::symbolCrossArm * 0.5f;
    return {{arm, -0.5f}, {arm, -arm},  {0.5f, -arm},  {0.5f, arm},   {arm, arm},   {arm, 0.5f},
            {-arm, 0.5f}, {-arm, arm},  {-0.5f, arm},  {-0.5f, -arm}, {-arm, -arm}, {-arm, -0.5f}};
}

struct Library {
    Mesh cube = MakeCube();
    Mesh quad = MakeQuad();
    Mesh roundedTile = MakeRoundedTile();
    Mesh cylinder = MakeCylinder();
    Mesh sphere = MakeSphere();
    Mesh symbolDot = MakeFlatSymbol("SymbolDot", Circle(PrimitiveMeshes::symbolDotDiameter * 0.5f));
    Mesh symbolRing = MakeSymbolRing();
    Mesh symbolCross = MakeFlatSymbol("SymbolCross", CrossOutline());
    Mesh symbolTriangle = MakeFlatSymbol("SymbolTriangle", {{0.0f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}});
    Mesh symbolDiamond = MakeFlatSymbol("SymbolDiamond", {{0.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, -0.5f}, {-0.5f, 0.0f}});

    // The list that Find and Names go through. A new mesh needs a field, an entry here and a
    // larger array size; a size without its entry leaves a null pointer that both would
    // dereference.
    std::array<const Mesh*, 10> All() const
    {
        return {&cube, &quad, &roundedTile, &cylinder, &sphere, &symbolDot, &symbolRing, &symbolCross, &symbolTriangle,
                &symbolDiamond};
    }
};

const Library& Meshes()
{
    // Constructed on the first call and kept until the program ends, so the pointers Find returns
    // can be held on to.
    static const Library library;
    return library;
}
} // namespace

const Mesh* PrimitiveMeshes::Find(std::string_view name)
{
    const Library& library = Meshes();
    for (const Mesh* mesh : library.All()) {
        if (mesh->GetName() == name) {
            return mesh;
        }
    }
    return nullptr;
}

const std::vector<std::string_view>& PrimitiveMeshes::Names()
{
    // Filled once, in the order of All.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Mesh* mesh : Meshes().All()) {
            all.emplace_back(mesh->GetName());
        }
        return all;
    }();
    return names;
}

} // namespace Tarnwick::Engine
