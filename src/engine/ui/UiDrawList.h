#pragma once

#include "engine/ui/GlyphQuad.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiVertex.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Tarnwick::Engine {

class Image;
class SceneManager;
class SceneObject;
class TextLabel;
class UiCanvas;

// The screen-space UI of the running scenes for one frame, as quads in drawing order: canvases
// in increasing sorting order, each object's Image before its TextLabel, parents before
// children. Consecutive quads over the same texture share a batch, and flat colours join text
// (the glyph atlas has a solid corner), so a panel of flat buttons with labels is one draw call.
//
// Built again each frame into the same buffers: once they have grown, building allocates nothing.
class UiDrawList {
public:
    void Build(const SceneManager& scenes);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint16_t>& Indices() const { return _indices; }
    const std::vector<UiBatch>& Batches() const { return _batches; }

    // Adds one quad (also for code that draws UI of its own).
    void AddQuad(const PixelRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color, const UiTexture& texture);
    void Clear();

    static constexpr std::size_t maximumBatchVertices = 65536;

private:
    void CollectCanvases(const SceneManager& scenes);
    void DrawTree(const SceneObject& object, bool root);
    void DrawImage(const Image& image);
    void DrawLabel(const TextLabel& label);
    UiBatch& BatchFor(const UiTexture& texture);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<UiBatch> _batches;
    std::vector<const UiCanvas*> _canvases;
    std::vector<GlyphQuad> _glyphs;
};

} // namespace Tarnwick::Engine
