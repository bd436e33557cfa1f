#pragma once

#include "engine/ui/Glyph.h"

#include <cstdint>
#include <vector>

namespace Tarnwick::Engine {

class Font;

// A font's characters rasterised at one pixel height into one coverage bitmap (one byte per
// pixel): printable ASCII and Latin-1. Its first rows are solid, so that UV (0, 0) samples full
// coverage and flat-coloured UI quads can share a draw call with text.
class GlyphAtlas {
public:
    // Throws std::runtime_error when the characters do not fit the largest atlas (2048 x 2048).
    GlyphAtlas(const Font& font, int pixelHeight);

    int PixelHeight() const { return _pixelHeight; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Coverage() const { return _coverage; }
    // Unique among atlases, for the renderer's texture cache.
    std::uint64_t Serial() const { return _serial; }

    // Distance from the baseline up to the top of the tallest character and down to the bottom
    // of the lowest (negative), and the extra gap between lines, in pixels.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float LineGap() const { return _lineGap; }

    // The glyph of a character; characters the atlas lacks show as '?'.
    const Glyph& Find(char32_t codepoint) const;
    // The extra advance between two characters (negative: closer), in pixels.
    float Kerning(char32_t left, char32_t right) const;

    static constexpr int solidRows = 2;

private:
    const Font& _font;
    int _pixelHeight;
    float _scale;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _coverage;
    std::vector<Glyph> _ascii;  // 32 .. 126
    std::vector<Glyph> _latin1; // 160 .. 255
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _lineGap = 0.0f;
    std::uint64_t _serial;
};

} // namespace Tarnwick::Engine
