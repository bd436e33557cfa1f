/*
 * Turns the canvases of the running scenes into vertex, index and batch arrays. Build empties the
 * buffers, gathers and sorts the canvases, then walks each canvas's tree depth first, so that
 * later quads cover earlier ones. Images and glyphs end up in AddQuad, which has BatchFor extend
 * the last batch or start a new one. Older batches are not reopened, as that would change the
 * drawing order.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiCanvas.h"

#include <utility>

namespace Tarnwick::Engine {

namespace {
// Whether quads over `texture` can join a batch over `batch`, and what the batch then samples.
bool Joins(const UiTexture& batch, const UiTexture& texture, UiTexture& joined)
{
    using Kind = UiTexture::Kind;
    if (batch == texture) {
        joined = batch;
        return true;
    }
    // DrawImage gives flat quads UV 0, 0 at every corner, which lands on the atlas's solid corner,
    // so the batch keeps its atlas.
    if (texture.kind == Kind::White && batch.kind == Kind::Atlas) {
        joined = batch;
        return true;
    }
    // The flat quads already in the batch look the same through the atlas, so the whole batch
    // switches to it. Two different atlases, or a sprite and anything else, stay apart.
    if (texture.kind == Kind::Atlas && batch.kind == Kind::White) {
        joined = texture;
        return true;
    }
    return false;
}
} // namespace

void UiDrawList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void UiDrawList::Build(const SceneManager& scenes)
{
    Clear();
    CollectCanvases(scenes);
    for (const UiCanvas* canvas : _canvases) {
        DrawTree(canvas->GetSceneObject(), true);
    }
}

void UiDrawList::CollectCanvases(const SceneManager& scenes)
{
    _canvases.clear();
    for (const auto& scene : scenes.Scenes()) {
        if (!scene->IsRunning()) {
            continue;
        }
        for (const Component* listed : scene->Enabled<UiCanvas>()) {
            // An object's first canvas speaks for it, as GetComponent would find it.
            const auto* canvas = static_cast<const UiCanvas*>(listed);
            if (canvas == canvas->GetSceneObject().GetComponent<UiCanvas>()) {
                _canvases.push_back(canvas);
            }
        }
    }
    // By sorting order, keeping the scene order between equals (an insertion sort: few canvases,
    // and no memory taken as std::stable_sort would).
    for (std::size_t i = 1; i < _canvases.size(); ++i) {
        // The strict comparison stops at an equal order, which keeps ties in scene order: orders
        // 2, 0, 2, 1 become 0, 1, 2, 2 with the first 2 still ahead.
        for (std::size_t j = i; j > 0 && _canvases[j]->GetSortingOrder() < _canvases[j - 1]->GetSortingOrder(); --j) {
            std::swap(_canvases[j], _canvases[j - 1]);
        }
    }
}

void UiDrawList::DrawTree(const SceneObject& object, bool root)
{
    // Returning here drops the whole subtree: children of an inactive object are not drawn, and a
    // nested canvas is left to its own entry in the canvas list.
    if (!UiCanvas::DrawsInTree(object, root)) {
        return;
    }
    if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->IsEnabled()) {
        DrawImage(*image);
    }
    if (const TextLabel* label = object.GetComponent<TextLabel>(); label != nullptr && label->IsEnabled()) {
        DrawLabel(*label);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        DrawTree(child->GetSceneObject(), false);
    }
}

void UiDrawList::DrawImage(const Image& image)
{
    const PixelRect rect = image.GetDrawRect();
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f || image.GetColor().a <= 0.0f) {
        return;
    }
    UiTexture texture;
    if (const Sprite* sprite = image.GetSprite().Get()) {
        texture.kind = UiTexture::Kind::Sprite;
        texture.sprite = sprite;
        AddQuad(rect, {0.0f, 0.0f}, {1.0f, 1.0f}, image.GetColor(), texture);
    } else {
        AddQuad(rect, {0.0f, 0.0f}, {0.0f, 0.0f}, image.GetColor(), texture);
    }
}

void UiDrawList::DrawLabel(const TextLabel& label)
{
    label.BuildGlyphQuads(_glyphs);
    if (_glyphs.empty() || label.GetColor().a <= 0.0f) {
        return;
    }
    UiTexture texture;
    texture.kind = UiTexture::Kind::Atlas;
    texture.atlas = label.GetAtlas();
    for (const GlyphQuad& glyph : _glyphs) {
        AddQuad(glyph.rect, glyph.uvMin, glyph.uvMax, label.GetColor(), texture);
    }
}

UiBatch& UiDrawList::BatchFor(const UiTexture& texture)
{
    UiTexture joined;
    // Indices are 16 bits wide and count from the batch's first vertex. With the limit of 65536
    // the last quad admitted starts at vertex 65532, and its corners reach 65535, the largest
    // value an index can hold.
    if (!_batches.empty() && _batches.back().vertexCount + 4 <= maximumBatchVertices &&
        Joins(_batches.back().texture, texture, joined)) {
        _batches.back().texture = joined;
        return _batches.back();
    }
    UiBatch batch;
    batch.texture = texture;
    // The batch starts at the current ends of both arrays, so it must be made before the quad's
    // vertices and indices are pushed.
    batch.firstVertex = _vertices.size();
    batch.firstIndex = _indices.size();
    _batches.push_back(batch);
    return _batches.back();
}

void UiDrawList::AddQuad(const PixelRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
                         const UiTexture& texture)
{
    UiBatch& batch = BatchFor(texture);
    const auto base = static_cast<std::uint16_t>(batch.vertexCount);
    const glm::vec2 low = rect.min;
    const glm::vec2 high = rect.Max();
    // Texture rows run top to bottom, screen y bottom to top: the quad's top takes uvMin.y.
    _vertices.push_back(UiVertex{{low.x, low.y}, {uvMin.x, uvMax.y}, color});
    _vertices.push_back(UiVertex{{high.x, low.y}, {uvMax.x, uvMax.y}, color});
    _vertices.push_back(UiVertex{{high.x, high.y}, {uvMax.x, uvMin.y}, color});
    _vertices.push_back(UiVertex{{low.x, high.y}, {uvMin.x, uvMin.y}, color});
    // Two triangles share the diagonal from corner 0 to corner 2. For the second quad of a batch,
    // base is 4 and the indices are 4, 5, 6, 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        _indices.push_back(static_cast<std::uint16_t>(base + corner));
    }
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

} // namespace Tarnwick::Engine
