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
class ParticleBurst;
class SceneManager;
class SceneObject;

// What the running scenes draw in one frame from one camera, as batches ready for the GPU:
// every enabled mesh renderer and live particle of an active object, transformed to world space,
// grouped by surface kind (lit or unlit, opaque or transparent) so that a board of many tiles
// costs a handful of draw calls. Opaque batches come first; transparent surfaces follow, back
// to front from the camera. One list holds one layer: the scene's, or the renderers marked
// DrawAboveUi, which the frame draws over the UI.
//
// Built again each frame into the same buffers: once they have grown, building allocates nothing.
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

    // The most vertices one batch holds (16-bit indices).
    static constexpr std::size_t maximumBatchVertices = 65536;

private:
    void Collect(const SceneObject& object, const glm::vec3& viewPosition, RenderLayer layer);
    void CollectRenderer(const MeshRenderer& renderer, const glm::vec3& viewPosition);
    void FindLighting(const SceneManager& scenes);
    void Append(const DrawItem& item);
    RenderBatch& BatchFor(const DrawItem& item, std::size_t vertexCount);
    void WarnOnce(const std::string& what);

    std::vector<DrawItem> _items;
    std::vector<MeshRenderer*> _renderers;
    std::vector<ParticleBurst*> _bursts;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<RenderBatch> _batches;
    SceneLighting _lighting;
    std::size_t _otherLayer = 0;
    std::set<std::string> _warned;
};

} // namespace Tarnwick::Engine
