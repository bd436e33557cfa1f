#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/DrawVertex.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/SceneLighting.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class MeshRenderer;
class Scene;
class SceneManager;

// What the running scenes draw in one frame from one camera, as batches ready for the GPU:
// every enabled mesh renderer and live particle of an active object, transformed to world space,
// grouped by surface kind (lit or unlit, opaque or transparent) so that a board of many tiles
// costs a handful of draw calls. Opaque batches come first; transparent surfaces follow, back
// to front from the camera. One list holds one layer: the scene's, or the renderers marked
// DrawAboveUi, which the frame draws over the UI.
//
// Built again each frame into the same buffers: once they have grown, building allocates nothing.
// The renderers, particle bursts and lights come from their scenes' lists of enabled components.
// When the frame draws the same meshes in the same order as the last one (the usual case: a
// few things move, nothing appears or goes), the batches and indices are kept and only the
// vertices of the surfaces that moved or changed colour are transformed again; ChangedVertices
// says which, so that the GPU's copy is updated in place.
class RenderList {
public:
    void Build(const SceneManager& scenes, const glm::vec3& viewPosition, RenderLayer layer = RenderLayer::Scene);
    // How many mesh renderers and particle bursts the last build left out because they are drawn
    // in the other layer.
    std::size_t OtherLayerCount() const { return _otherLayer; }

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint16_t>& Indices() const { return _indices; }
    const std::vector<RenderBatch>& Batches() const { return _batches; }
    const SceneLighting& Lighting() const { return _lighting; }

    // Counts the builds; what changed is relative to the build before.
    std::uint64_t Generation() const { return _generation; }
    // The vertices [first, end) that the last build wrote (none when first == end).
    std::size_t ChangedVerticesBegin() const { return _changedBegin; }
    std::size_t ChangedVerticesEnd() const { return _changedEnd; }
    // Whether the last build laid the batches and indices out again.
    bool IndicesChanged() const { return _indicesChanged; }

    // The most vertices one batch holds (16-bit indices).
    static constexpr std::size_t maximumBatchVertices = 65536;

private:
    // How an item's transform turns its triangles: the layout of the vertices and indices
    // depends on it, on the mesh and on the surface kind only.
    enum class Facing : std::uint8_t { Invisible, Front, Mirrored };

    void Collect(const Scene& scene, const glm::vec3& viewPosition, RenderLayer layer);
    void CollectRenderer(const MeshRenderer& renderer, const glm::vec3& viewPosition);
    void FindLighting(const SceneManager& scenes);
    void Sort();
    bool SameLayoutAsBefore() const;
    void LayOut();
    void Refresh();
    void Append(std::size_t item);
    void WriteVertices(std::size_t item);
    RenderBatch& BatchFor(const DrawItem& item, std::size_t vertexCount);
    void WarnOnce(const std::string& what);

    std::vector<DrawItem> _items;
    std::vector<DrawItem> _collected; // in the order found, while they are sorted
    std::vector<std::uint32_t> _order; // indices into _collected in drawing order
    std::vector<Facing> _facings;
    std::vector<std::size_t> _firstVertices; // of each item; the previous build's while it is compared
    std::vector<DrawItem> _previousItems;
    std::vector<Facing> _previousFacings;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<RenderBatch> _batches;
    SceneLighting _lighting;
    std::size_t _otherLayer = 0;
    std::set<std::string> _warned;
    std::uint64_t _generation = 0;
    std::size_t _changedBegin = 0;
    std::size_t _changedEnd = 0;
    bool _indicesChanged = true;
};

} // namespace Tarnwick::Engine
