/*
 * Places the glyphs of a text as quads, using the same pen arithmetic to measure and to place.
 * Build scales the atlas's metrics to the wanted height, measures the block to find the first
 * baseline, then takes the lines from the top down, measuring each one for its start and walking
 * its characters. ForEachLine and LineCount have to split a text alike, since the baselines follow
 * the one and the block's height the other.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Engine {

namespace {
// Calls visit(line) for each line of the text.
template <class F>
void ForEachLine(std::string_view text, F&& visit)
{
    // An empty text is still visited as one empty line, and "a\n" as "a" and an empty line, which
    // agrees with LineCount.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

std::size_t LineCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

float LineHeight(const GlyphAtlas& atlas, const TextStyle& style, float scale)
{
    // The descent is subtracted, so it counts as negative below the baseline: ascent 30, descent
    // -10 and gap 4 at scale 0.5 and spacing 1 make 22 pixels.
    return (atlas.Ascent() - atlas.Descent() + atlas.LineGap()) * scale * style.lineSpacing;
}

float Scale(const GlyphAtlas& atlas, const TextStyle& style)
{
    return style.pixelHeight / static_cast<float>(atlas.PixelHeight());
}
} // namespace

float TextLayout::LineWidth(const GlyphAtlas& atlas, std::string_view line, float scale)
{
    float width = 0.0f;
    char32_t previous = 0;
    for (std::size_t at = 0; at < line.size();) {
        const char32_t codepoint = Utf8::Next(line, at);
        // Zero means no character came before, so the first one on a line gets no kerning.
        if (previous != 0) {
            width += atlas.Kerning(previous, codepoint) * scale;
        }
        width += atlas.Find(codepoint).advance * scale;
        previous = codepoint;
    }
    return width;
}

glm::vec2 TextLayout::Measure(const GlyphAtlas& atlas, std::string_view text, const TextStyle& style)
{
    const float scale = Scale(atlas, style);
    float widest = 0.0f;
    ForEachLine(text, [&](std::string_view line) { widest = std::max(widest, LineWidth(atlas, line, scale)); });
    const float lines = static_cast<float>(LineCount(text));
    // Spacing and line gap count only between lines: three lines take two steps plus one
    // ascent-to-descent height, so no gap below the last line throws off the alignment.
    const float height = (lines - 1.0f) * LineHeight(atlas, style, scale) + (atlas.Ascent() - atlas.Descent()) * scale;
    return glm::vec2(widest, height);
}

void TextLayout::Build(const GlyphAtlas& atlas, std::string_view text, const PixelRect& rect, const TextStyle& style,
                       std::vector<GlyphQuad>& out)
{
    out.clear();
    const float scale = Scale(atlas, style);
    const float lineHeight = LineHeight(atlas, style, scale);
    const float ascent = atlas.Ascent() * scale;
    const float blockHeight = Measure(atlas, text, style).y;
    // With y up, the block hangs down from this value; as it stands it serves top alignment.
    float top = rect.Max().y;
    if (style.vertical == VerticalTextAlignment::Middle) {
        top = rect.Center().y + blockHeight * 0.5f;
    } else if (style.vertical == VerticalTextAlignment::Bottom) {
        top = rect.min.y + blockHeight;
    }
    // Whole pixels for the baselines and line starts keep unscaled text sharp.
    const float firstBaseline = top - ascent;
    int lineIndex = 0;
    ForEachLine(text, [&](std::string_view line) {
        // Each baseline is rounded from the exact position, so rounding errors don't add up: from
        // 100 with a line height of 20.4 the baselines are 100, 80 and 59.
        const float baseline = std::round(firstBaseline - static_cast<float>(lineIndex++) * lineHeight);
        const float width = LineWidth(atlas, line, scale);
        float x = rect.min.x;
        if (style.horizontal == HorizontalTextAlignment::Center) {
            x = rect.Center().x - width * 0.5f;
        } else if (style.horizontal == HorizontalTextAlignment::Right) {
            x = rect.Max().x - width;
        }
        // Only the line's start is rounded; from here the pen moves by fractions, so the spacing
        // matches the measured width.
        x = std::round(x);
        char32_t previous = 0;
        for (std::size_t at = 0; at < line.size();) {
            const char32_t codepoint = Utf8::Next(line, at);
            if (previous != 0) {
                x += atlas.Kerning(previous, codepoint) * scale;
            }
            const Glyph& glyph = atlas.Find(codepoint);
            const glm::vec2 size = (glyph.offsetMax - glyph.offsetMin) * scale;
            // A blank glyph has no area and gets no quad, but still advances the pen below.
            if (size.x > 0.0f && size.y > 0.0f) {
                GlyphQuad quad;
                quad.rect.min = glm::vec2(x, baseline) + glyph.offsetMin * scale;
                quad.rect.size = size;
                quad.uvMin = glyph.uvMin;
                quad.uvMax = glyph.uvMax;
                out.push_back(quad);
            }
            x += glyph.advance * scale;
            previous = codepoint;
        }
    });
}

} // namespace Tarnwick::Engine
