/*
 * Bakes the meshes of a scene object's renderers into one mesh, expressed in the combiner's local
 * space. Combine first collects the usable parts with their matrices and counts their vertices,
 * then checks the total against the 16-bit index limit, and only then has AppendPart copy each
 * part into the new mesh. The result is held by _combined; callers get a raw pointer, which they
 * must not use after the next Combine call.
 */
#include "framework/tools/MeshCombiner.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Tarnwick::Framework {

namespace {
// A renderer's mesh with the matrix that takes it into the combiner's space.
struct Part {
    const Engine::Mesh* mesh;
    glm::mat4 toCombined;
};

// Indices run from 0 to 65535, so 65536 vertices can be addressed.
constexpr std::size_t kMaxVertices = std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;

void AppendPart(Engine::Mesh& combined, const Part& part)
{
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling; it
    // needs the non-zero determinant that Combine checks for.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.toCombined)));
    const bool mirrored = glm::determinant(glm::mat3(part.toCombined)) < 0.0f;
    // Vertices already present shift this part's indices: after a 24-vertex part, index 2 becomes
    // 26.
    const auto base = static_cast<std::uint16_t>(combined.Vertices().size());
    for (const Engine::MeshVertex& vertex : part.mesh->Vertices()) {
        combined.AddVertex(glm::vec3(part.toCombined * glm::vec4(vertex.position, 1.0f)), normalMatrix * vertex.normal);
    }
    const std::vector<std::uint16_t>& indices = part.mesh->Indices();
    // An incomplete last triple is skipped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto a = static_cast<std::uint16_t>(base + indices[i]);
        const auto b = static_cast<std::uint16_t>(base + indices[i + 1]);
        const auto c = static_cast<std::uint16_t>(base + indices[i + 2]);
        // A mirroring matrix turns the winding round; swapping two corners turns it back.
        if (mirrored) {
            combined.AddTriangle(a, c, b);
        } else {
            combined.AddTriangle(a, b, c);
        }
    }
}
} // namespace

const Engine::Mesh* MeshCombiner::Combine()
{
    // Dropping the old result first means a failed run leaves GetCombinedMesh at nullptr rather
    // than at a stale mesh.
    _combined.reset();
    std::vector<Engine::MeshRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers);

    const glm::mat4 worldToCombiner = GetTransform().GetWorldToLocalMatrix();
    std::vector<Part> parts;
    std::size_t vertexCount = 0;
    for (Engine::MeshRenderer* renderer : renderers) {
        if (!renderer->IsEnabled() || renderer->GetMesh().empty()) {
            continue;
        }
        const Engine::Mesh* mesh = Engine::PrimitiveMeshes::Find(renderer->GetMesh());
        if (mesh == nullptr) {
            Engine::DebugLog::LogWarning("MeshCombiner on \"" + GetObjectName() + "\" leaves out \"" +
                                         renderer->GetObjectName() + "\": there is no mesh \"" + renderer->GetMesh() +
                                         "\"");
            continue;
        }
        // Goes from part space through world space to combiner space: with no rotation or scale, a
        // part at x = 12 under a combiner at x = 10 lands at x = 2.
        const glm::mat4 toCombined = worldToCombiner * renderer->GetTransform().GetLocalToWorldMatrix();
        if (glm::determinant(glm::mat3(toCombined)) == 0.0f) {
            continue;
        }
        parts.push_back(Part{mesh, toCombined});
        vertexCount += mesh->Vertices().size();
    }
    if (vertexCount > kMaxVertices) {
        Engine::DebugLog::LogError("MeshCombiner on \"" + GetObjectName() + "\" cannot combine " +
                                   std::to_string(vertexCount) + " vertices: one mesh holds at most " +
                                   std::to_string(kMaxVertices));
        return nullptr;
    }
    // With no usable parts this still yields an empty mesh, not nullptr.
    auto combined = std::make_shared<Engine::Mesh>(GetObjectName() + " (combined)");
    for (const Part& part : parts) {
        AppendPart(*combined, part);
    }
    _combined = std::move(combined);
    return _combined.get();
}

void MeshCombiner::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<MeshCombiner, Engine::Component>("MeshCombiner")
        .MethodFn<void>("Combine", [](MeshCombiner& self) { self.Combine(); });
}

} // namespace Tarnwick::Framework
