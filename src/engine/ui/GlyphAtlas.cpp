/*
 * Bakes two character ranges of a font into one coverage bitmap and answers glyph and kerning
 * queries from the result. The constructor does the baking: it tries growing bitmap sizes until
 * both ranges fit below the solid rows, then converts stb_truetype's records with ToGlyphs. Find
 * then only indexes the two tables, while Kerning still reads the font, so the font must outlive
 * the atlas.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/FontFace.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

namespace {
constexpr char32_t asciiFirst = 32;
constexpr char32_t asciiLast = 126;
constexpr char32_t latin1First = 160;
constexpr char32_t latin1Last = 255;
constexpr int largestSide = 2048;
// Keeps an empty pixel between neighbours, so that filtered sampling of one character does not
// pick up another.
constexpr int padding = 1;

std::uint64_t NextSerial()
{
    // Counting starts at 1, so no atlas gets serial 0 and a serial is not reused after its atlas
    // is gone.
    static std::uint64_t serial = 0;
    return ++serial;
}

// In a 256 x 256 atlas a character packed at row 30 lies at bitmap row 32, so its v is 0.125.
// Flipping y also swaps top and bottom: yoff -10 and yoff2 2 become offsets from -2 up to 10.
std::vector<Glyph> ToGlyphs(const std::vector<stbtt_packedchar>& packed, int width, int height)
{
    std::vector<Glyph> glyphs;
    glyphs.reserve(packed.size());
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    for (const stbtt_packedchar& c : packed) {
        Glyph glyph;
        // Packed below the solid rows.
        glyph.uvMin = glm::vec2(c.x0, c.y0 + GlyphAtlas::solidRows) / size;
        glyph.uvMax = glm::vec2(c.x1, c.y1 + GlyphAtlas::solidRows) / size;
        // stb_truetype measures y downwards from the baseline; the UI measures it upwards.
        glyph.offsetMin = glm::vec2(c.xoff, -c.yoff2);
        glyph.offsetMax = glm::vec2(c.xoff2, -c.yoff);
        glyph.advance = c.xadvance;
        glyphs.push_back(glyph);
    }
    return glyphs;
}
} // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int pixelHeight)
    : _font(font), _pixelHeight(pixelHeight), _serial(NextSerial())
{
    const stbtt_fontinfo& info = font._face->info;
    // Converts font units to pixels so that ascent minus descent spans `pixelHeight`.
    _scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * _scale;
    _descent = static_cast<float>(descent) * _scale;
    _lineGap = static_cast<float>(lineGap) * _scale;

    std::vector<stbtt_packedchar> ascii(asciiLast - asciiFirst + 1);
    std::vector<stbtt_packedchar> latin1(latin1Last - latin1First + 1);
    // The sides double in turn, height first: 128 x 128, 128 x 256, 256 x 256 and so on up to 2048
    // x 2048.
    for (_width = 128, _height = 128; _width <= largestSide && _height <= largestSide; _width < _height ? _width *= 2 : _height *= 2) {
        _coverage.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
        stbtt_pack_context pack;
        // The packer sees only the bitmap below the solid rows, with the full width as its stride,
        // so the positions it reports lack that offset until ToGlyphs adds it.
        std::uint8_t* below = _coverage.data() + static_cast<std::size_t>(solidRows) * static_cast<std::size_t>(_width);
        if (stbtt_PackBegin(&pack, below, _width, _height - solidRows, _width, padding, nullptr) == 0) {
            break;
        }
        // Both ranges must fit in the same bitmap; if either fails, the next size starts again
        // from a cleared one.
        const bool fits =
            stbtt_PackFontRange(&pack, font._bytes.data(), 0, static_cast<float>(pixelHeight), asciiFirst,
                                static_cast<int>(ascii.size()), ascii.data()) != 0 &&
            stbtt_PackFontRange(&pack, font._bytes.data(), 0, static_cast<float>(pixelHeight), latin1First,
                                static_cast<int>(latin1.size()), latin1.data()) != 0;
        stbtt_PackEnd(&pack);
        if (fits) {
            std::fill(_coverage.begin(), _coverage.begin() + static_cast<std::ptrdiff_t>(solidRows * _width), std::uint8_t{255});
            _ascii = ToGlyphs(ascii, _width, _height);
            _latin1 = ToGlyphs(latin1, _width, _height);
            return;
        }
    }
    throw std::runtime_error(font.GetName() + ": the characters at " + std::to_string(pixelHeight) +
                             " pixels do not fit a glyph atlas");
}

const Glyph& GlyphAtlas::Find(char32_t codepoint) const
{
    if (codepoint >= asciiFirst && codepoint <= asciiLast) {
        return _ascii[codepoint - asciiFirst];
    }
    if (codepoint >= latin1First && codepoint <= latin1Last) {
        return _latin1[codepoint - latin1First];
    }
    // Reached for 127 to 159 and everything above 255. '?' is 63, so this is entry 31.
    return _ascii['?' - asciiFirst];
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const
{
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_font._face->info, static_cast<int>(left), static_cast<int>(right))) *
           _scale;
}

} // namespace Tarnwick::Engine
