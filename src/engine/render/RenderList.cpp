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

namespace Tarnwick::Engine {

namespace {
// Opaque surfaces by kind; transparent ones after them, farthest first.
bool DrawsBefore(const DrawItem& a, const DrawItem& b)
{
    if (a.style.transparent != b.style.transparent) {
        return !a.style.transparent;
    }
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
    _items.clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    FindLighting(scenes);
    for (const auto& scene : scenes.Scenes()) {
        if (!scene->IsRunning()) {
            continue;
        }
        for (const auto& object : scene->Objects()) {
            if (!object->IsDestroyed() && object->IsActiveInHierarchy()) {
                Collect(*object, viewPosition, layer);
            }
        }
    }
    // std::sort, not stable_sort: stable_sort takes a buffer from the heap on every call.
    std::sort(_items.begin(), _items.end(), DrawsBefore);
    for (const DrawItem& item : _items) {
        Append(item);
    }
}

void RenderList::FindLighting(const SceneManager& scenes)
{
    _lighting = SceneLighting();
    for (const auto& scene : scenes.Scenes()) {
        for (const auto& object : scene->Objects()) {
            const DirectionalLight* light = object->GetComponent<DirectionalLight>();
            if (light != nullptr && !object->IsDestroyed() && light->IsActiveAndEnabled()) {
                _lighting.towardLight = -glm::normalize(object->GetTransform().Forward());
                _lighting.color = glm::vec3(light->GetColor()) * light->GetIntensity();
                _lighting.ambient = glm::vec3(light->GetAmbientColor());
                return;
            }
        }
    }
}

void RenderList::Collect(const SceneObject& object, const glm::vec3& viewPosition, RenderLayer layer)
{
    _renderers.clear();
    object.GetComponents(_renderers);
    _bursts.clear();
    object.GetComponents(_bursts);
    if (_renderers.empty() && _bursts.empty()) {
        return;
    }
    // Asked only of objects that draw something: the walk up the parents is not free.
    if ((DrawAboveUi::Applies(object) ? RenderLayer::AboveUi : RenderLayer::Scene) != layer) {
        _otherLayer += _renderers.size() + _bursts.size();
        return;
    }
    for (const MeshRenderer* renderer : _renderers) {
        if (renderer->IsEnabled()) {
            CollectRenderer(*renderer, viewPosition);
        }
    }
    for (const ParticleBurst* burst : _bursts) {
        if (burst->IsEnabled()) {
            burst->CollectDraws(_items, viewPosition);
        }
    }
}

void RenderList::CollectRenderer(const MeshRenderer& renderer, const glm::vec3& viewPosition)
{
    if (renderer.GetMesh().empty()) {
        return;
    }
    const Mesh* mesh = PrimitiveMeshes::Find(renderer.GetMesh());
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
    item.viewDistance = glm::length(glm::vec3(item.localToWorld[3]) - viewPosition);
    item.sequence = _items.size();
    _items.push_back(item);
}

RenderBatch& RenderList::BatchFor(const DrawItem& item, std::size_t vertexCount)
{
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

void RenderList::Append(const DrawItem& item)
{
    const glm::mat3 linear(item.localToWorld);
    const float determinant = glm::determinant(linear);
    if (determinant == 0.0f) {
        return; // scaled to nothing: invisible
    }
    const std::vector<MeshVertex>& vertices = item.mesh->Vertices();
    const std::vector<std::uint16_t>& indices = item.mesh->Indices();
    RenderBatch& batch = BatchFor(item, vertices.size());
    const auto base = static_cast<std::uint16_t>(batch.vertexCount);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (const MeshVertex& vertex : vertices) {
        DrawVertex out;
        out.position = glm::vec3(item.localToWorld * glm::vec4(vertex.position, 1.0f));
        out.normal = glm::normalize(normalMatrix * vertex.normal);
        out.color = item.style.color;
        out.emission = item.style.emission;
        _vertices.push_back(out);
    }
    // A mirroring transform turns the winding around; swap two corners to keep front faces front.
    const bool mirrored = determinant < 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        _indices.push_back(static_cast<std::uint16_t>(base + indices[i]));
        _indices.push_back(static_cast<std::uint16_t>(base + indices[mirrored ? i + 2 : i + 1]));
        _indices.push_back(static_cast<std::uint16_t>(base + indices[mirrored ? i + 1 : i + 2]));
    }
    batch.vertexCount += vertices.size();
    batch.indexCount += indices.size();
}

void RenderList::WarnOnce(const std::string& what)
{
    if (_warned.insert(what).second) {
        DebugLog::LogWarning(what);
    }
}

} // namespace Tarnwick::Engine
