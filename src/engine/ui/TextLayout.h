#pragma once

#include "engine/ui/GlyphQuad.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/TextAlignment.h"

#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

class GlyphAtlas;

// How a text is set: its height in pixels (the atlas's height scaled), its alignment in a
// rectangle and the distance between lines (1 = the font's own).
struct TextStyle {
    float pixelHeight = 32.0f;
    HorizontalTextAlignment horizontal = HorizontalTextAlignment::Center;
    VerticalTextAlignment vertical = VerticalTextAlignment::Middle;
    float lineSpacing = 1.0f;
};

// Sets UTF-8 text into glyph quads in a rectangle: lines break at '\n' only; each line is
// aligned on its own and the block of lines as a whole. Text may overflow the rectangle. Spaces
// and other blank characters move the pen but add no quad.
class TextLayout {
public:
    // Appends the quads to `out` (cleared first); allocates nothing once `out` has grown.
    static void Build(const GlyphAtlas& atlas, std::string_view text, const PixelRect& rect, const TextStyle& style,
                      std::vector<GlyphQuad>& out);
    // The width of the widest line and the height of the block, in pixels.
    static glm::vec2 Measure(const GlyphAtlas& atlas, std::string_view text, const TextStyle& style);

private:
    static float LineWidth(const GlyphAtlas& atlas, std::string_view line, float scale);
};

} // namespace Tarnwick::Engine
