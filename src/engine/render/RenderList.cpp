/*
 * Turns the enabled mesh renderers and particle bursts of the running scenes into world-space
 * vertices, 16-bit indices and batches. Build collects draw items, sorts them, classes each
 * transform by its determinant and compares the result with the items kept from the build before.
 * If the layout matches, Refresh rewrites only the vertices of changed items in place; otherwise
 * LayOut rebuilds the vertices, indices and batches. Both paths rely on the item, facing and
 * first-vertex arrays sharing one index, so nothing may reorder the items after Sort.
 */
#include "engine/render/RenderList.h"

#include "engine/log/DebugLog.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/DrawAboveUi.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstring>

namespace Tarnwick::Engine {

namespace {
// Opaque surfaces by kind; transparent ones after them, farthest first.
bool DrawsBefore(const DrawItem& a, const DrawItem& b)
{
    if (a.style.transparent != b.style.transparent) {
        return !a.style.transparent;
    }
    // Blending needs the farther surface drawn first, so distance outranks the batch key here:
    // transparent items at 9 and 4 units draw in that order even if it splits a batch.
    if (a.style.transparent && a.viewDistance != b.viewDistance) {
        return a.viewDistance > b.viewDistance;
    }
    if (a.style.BatchKey() != b.style.BatchKey()) {
        return a.style.BatchKey() < b.style.BatchKey();
    }
    return a.sequence < b.sequence;
}
} // namespace

void RenderList::Build(const SceneManager& scenes, const glm::vec3& viewPosition, RenderLayer layer)
{
    _otherLayer = 0;
    ++_generation;
    _items.clear();
    FindLighting(scenes);
    for (const auto& scene : scenes.Scenes()) {
        if (scene->IsRunning()) {
            Collect(*scene, viewPosition, layer);
        }
    }
    Sort();
    _facings.clear();
    for (const DrawItem& item : _items) {
        // Scale (-1, 1, 1) gives -1 and counts as mirrored, (-1, -1, 1) gives 1 and stays front,
        // and (1, 0, 1) gives 0, which also leaves no inverse for the normals.
        const float determinant = glm::determinant(glm::mat3(item.localToWorld));
        // A mirroring transform turns the winding around; scaled to nothing, it is invisible.
        _facings.push_back(determinant == 0.0f ? Facing::Invisible
                                               : (determinant < 0.0f ? Facing::Mirrored : Facing::Front));
    }
    if (SameLayoutAsBefore()) {
        Refresh();
    } else {
        LayOut();
    }
    // Swapped only now, since the comparison and Refresh read the previous arrays. _firstVertices
    // stays as it is, because a later Refresh reuses the offsets of the last LayOut.
    _previousItems.swap(_items);
    _previousFacings.swap(_facings);
}

void RenderList::Sort()
{
    // Items are sorted through their indices (moving an item moves a matrix and more). The last
    // frame's order usually still holds, which one pass tells.
    const auto before = [this](std::uint32_t a, std::uint32_t b) { return DrawsBefore(_collected[a], _collected[b]); };
    _collected.swap(_items);
    // With an equal count the old order is still a permutation of valid indices, so it can be
    // tested against the new items; the size check comes first because a different count would
    // leave indices missing or out of range.
    if (_order.size() != _collected.size() || !std::is_sorted(_order.begin(), _order.end(), before)) {
        _order.resize(_collected.size());
        for (std::size_t i = 0; i < _order.size(); ++i) {
            _order[i] = static_cast<std::uint32_t>(i);
        }
        // std::sort, not stable_sort: stable_sort takes a buffer from the heap on every call.
        // The order is total (sequences differ), so the result is the same.
        std::sort(_order.begin(), _order.end(), before);
    }
    _items.clear();
    for (std::uint32_t index : _order) {
        _items.push_back(_collected[index]);
    }
}

void RenderList::FindLighting(const SceneManager& scenes)
{
    _lighting = SceneLighting();
    for (const auto& scene : scenes.Scenes()) {
        for (Component* listed : scene->Enabled<DirectionalLight>()) {
            // An object's first light speaks for it, as GetComponent would find it.
            const auto* light = static_cast<const DirectionalLight*>(listed);
            if (light != light->GetSceneObject().GetComponent<DirectionalLight>()) {
                continue;
            }
            _lighting.towardLight = -glm::normalize(light->GetTransform().Forward());
            _lighting.color = glm::vec3(light->GetColor()) * light->GetIntensity();
            _lighting.ambient = glm::vec3(light->GetAmbientColor());
            return;
        }
    }
}

void RenderList::Collect(const Scene& scene, const glm::vec3& viewPosition, RenderLayer layer)
{
    // Object by object in the scene's order, each object's renderers before its bursts; those of
    // the other layer are only counted.
    const std::vector<Component*>& renderers = scene.Enabled<MeshRenderer>();
    const std::vector<Component*>& bursts = scene.Enabled<ParticleBurst>();
    std::size_t renderer = 0;
    std::size_t burst = 0;
    while (renderer < renderers.size() || burst < bursts.size()) {
        // Merges two lists that must each be in scene order already. Renderers on objects 1 and 4
        // and bursts on objects 2 and 4 come out as renderer 1, burst 2, renderer 4, burst 4. The
        // end checks come before the indexing, so an exhausted list is not read.
        const bool isRenderer = burst == bursts.size() || (renderer < renderers.size() &&
                                                           renderers[renderer]->GetSceneObject().GetSceneOrder() <=
                                                               bursts[burst]->GetSceneObject().GetSceneOrder());
        const Component& next = isRenderer ? *renderers[renderer++] : *bursts[burst++];
        if ((DrawAboveUi::Applies(next.GetSceneObject()) ? RenderLayer::AboveUi : RenderLayer::Scene) != layer) {
            ++_otherLayer;
        } else if (isRenderer) {
            CollectRenderer(static_cast<const MeshRenderer&>(next), viewPosition);
        } else {
            static_cast<const ParticleBurst&>(next).CollectDraws(_items, viewPosition);
        }
    }
}

void RenderList::CollectRenderer(const MeshRenderer& renderer, const glm::vec3& viewPosition)
{
    if (renderer.GetMesh().empty()) {
        return;
    }
    const Mesh* mesh = renderer.GetBuiltInMesh();
    if (mesh == nullptr) {
        WarnOnce("mesh renderer \"" + renderer.GetObjectName() + "\": no built-in mesh \"" + renderer.GetMesh() +
                 "\"; it draws nothing");
        return;
    }
    const Material* material = renderer.GetRenderedMaterial();
    if (material != nullptr && !SurfaceStyle::IsKnownShader(*material)) {
        WarnOnce("material \"" + material->GetName() + "\": unknown shader \"" + material->GetShader() + "\"; drawn as Lit");
    }
    DrawItem item;
    item.mesh = mesh;
    item.localToWorld = renderer.GetTransform().GetLocalToWorldMatrix();
    item.style = SurfaceStyle::Of(material);
    // Measured to the object's origin (the translation column), not to its nearest vertex, so
    // large transparent meshes are sorted by their origins.
    item.viewDistance = glm::length(glm::vec3(item.localToWorld[3]) - viewPosition);
    item.sequence = _items.size();
    _items.push_back(item);
}

bool RenderList::SameLayoutAsBefore() const
{
    if (_items.size() != _previousItems.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const DrawItem& item = _items[i];
        const DrawItem& before = _previousItems[i];
        // Colour, emission and position are left out because they change only what the vertices
        // contain, not how many there are or how the indices join them.
        if (item.mesh != before.mesh || item.style.lit != before.style.lit ||
            item.style.transparent != before.style.transparent || _facings[i] != _previousFacings[i]) {
            return false;
        }
    }
    return true;
}

void RenderList::LayOut()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _firstVertices.resize(_items.size());
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Append(i);
    }
    _changedBegin = 0;
    _changedEnd = _vertices.size();
    _indicesChanged = true;
}

void RenderList::Refresh()
{
    // Starts as an inverted range that min and max turn into the changed span. With three items of
    // 24 vertices and only the second moved, it goes from [72, 0) to [24, 48). Unchanged items
    // between two changed ones fall inside it.
    _changedBegin = _vertices.size();
    _changedEnd = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const DrawItem& item = _items[i];
        const DrawItem& before = _previousItems[i];
        // An invisible item was invisible in the build before too, or the layouts would differ,
        // and it has no vertices to write. Comparing bits costs at most a needless rewrite, as for
        // 0.0 against -0.0.
        if (_facings[i] == Facing::Invisible ||
            (std::memcmp(&item.localToWorld, &before.localToWorld, sizeof(item.localToWorld)) == 0 &&
             std::memcmp(&item.style.color, &before.style.color, sizeof(item.style.color)) == 0 &&
             std::memcmp(&item.style.emission, &before.style.emission, sizeof(item.style.emission)) == 0)) {
            continue;
        }
        WriteVertices(i);
        _changedBegin = std::min(_changedBegin, _firstVertices[i]);
        _changedEnd = std::max(_changedEnd, _firstVertices[i] + item.mesh->Vertices().size());
    }
    if (_changedEnd == 0) {
        _changedBegin = 0;
    }
    _indicesChanged = false;
}

RenderBatch& RenderList::BatchFor(const DrawItem& item, std::size_t vertexCount)
{
    // Only the last batch may take the item, as joining an earlier one would break the drawing
    // order. Meshes of 24 vertices fit 2730 times (65520); one more would reach 65544 and so opens
    // a new batch.
    if (!_batches.empty()) {
        RenderBatch& last = _batches.back();
        if (last.lit == item.style.lit && last.transparent == item.style.transparent &&
            last.vertexCount + vertexCount <= maximumBatchVertices) {
            return last;
        }
    }
    RenderBatch batch;
    batch.lit = item.style.lit;
    batch.transparent = item.style.transparent;
    batch.firstVertex = _vertices.size();
    batch.firstIndex = _indices.size();
    _batches.push_back(batch);
    return _batches.back();
}

void RenderList::Append(std::size_t item)
{
    if (_facings[item] == Facing::Invisible) {
        return;
    }
    const std::vector<MeshVertex>& vertices = _items[item].mesh->Vertices();
    const std::vector<std::uint16_t>& indices = _items[item].mesh->Indices();
    // Must run before the buffers grow, because a new batch takes their current sizes as its
    // start. The reference stays valid since no batch is added until the next Append.
    RenderBatch& batch = BatchFor(_items[item], vertices.size());
    const auto base = static_cast<std::uint16_t>(batch.vertexCount);
    _firstVertices[item] = _vertices.size();
    _vertices.resize(_vertices.size() + vertices.size());
    WriteVertices(item);
    // Mirrored: two corners swap to keep front faces front.
    const bool mirrored = _facings[item] == Facing::Mirrored;
    std::size_t at = _indices.size();
    _indices.resize(at + indices.size() / 3 * 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // With base 24, a triangle 0, 1, 2 becomes 24, 25, 26, or 24, 26, 25 when mirrored.
        _indices[at++] = static_cast<std::uint16_t>(base + indices[i]);
        _indices[at++] = static_cast<std::uint16_t>(base + indices[mirrored ? i + 2 : i + 1]);
        _indices[at++] = static_cast<std::uint16_t>(base + indices[mirrored ? i + 1 : i + 2]);
    }
    batch.vertexCount += vertices.size();
    batch.indexCount += indices.size();
}

void RenderList::WriteVertices(std::size_t item)
{
    const DrawItem& draw = _items[item];
    // The inverse transpose keeps normals perpendicular under uneven scale: at scale (2, 1, 1) the
    // direction (1, 1, 0) becomes (0.5, 1, 0) before normalizing. The inverse exists because both
    // callers skip invisible items.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.localToWorld)));
    DrawVertex* out = _vertices.data() + _firstVertices[item];
    for (const MeshVertex& vertex : draw.mesh->Vertices()) {
        out->position = glm::vec3(draw.localToWorld * glm::vec4(vertex.position, 1.0f));
        out->normal = glm::normalize(normalMatrix * vertex.normal);
        out->color = draw.style.color;
        out->emission = draw.style.emission;
        ++out;
    }
}

void RenderList::WarnOnce(const std::string& what)
{
    // The insertion succeeds only for a message not yet in the set, so a problem that persists
    // from frame to frame is logged once per list.
    if (_warned.insert(what).second) {
        DebugLog::LogWarning(what);
    }
}

} // namespace Tarnwick::Engine
