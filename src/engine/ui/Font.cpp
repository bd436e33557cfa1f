/*
 * Loads a font file into memory, has stb_truetype read it in place and bakes one glyph atlas per
 * whole pixel height on demand. Both stb implementations are compiled here; stb_rect_pack comes
 * first so that stb_truetype packs with it.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/ui/FontFace.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/util/RegularFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifndef TARNWICK_DEFAULT_FONT
#error "TARNWICK_DEFAULT_FONT names the default font file (set by src/engine/CMakeLists.txt)"
#endif

namespace Tarnwick::Engine {

// stb_truetype keeps a pointer into _bytes, not a copy, so they must stay unchanged while the font
// lives. Empty input skips the offset lookup, which would read from it.
Font::Font(std::vector<std::uint8_t> bytes, std::string name)
    : _name(std::move(name)), _bytes(std::move(bytes)), _face(std::make_unique<Face>())
{
    const int offset = _bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(_bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&_face->info, _bytes.data(), offset) == 0) {
        throw std::runtime_error(_name + ": not a TrueType font");
    }
}

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    if (!RegularFile::TryReadBytes(file, bytes)) {
        throw std::runtime_error(file.string() + ": cannot open the font file");
    }
    return std::make_unique<Font>(std::move(bytes), file.string());
}

const char* Font::DefaultPath()
{
    return TARNWICK_DEFAULT_FONT;
}

Font& Font::Default()
{
    static std::unique_ptr<Font> font = Load(DefaultPath());
    return *font;
}

// Clamped before the cast, which is undefined for values an int cannot hold: 47.6 gives 48, 300
// gives 128, NaN or infinity gives 6.
int Font::BakedHeight(float pixelHeight)
{
    const float rounded = std::isfinite(pixelHeight) ? std::round(pixelHeight) : 0.0f;
    return static_cast<int>(std::clamp(rounded, static_cast<float>(minimumPixelHeight), static_cast<float>(maximumPixelHeight)));
}

// Atlases are kept until the font is destroyed, so returned references stay valid that long.
const GlyphAtlas& Font::AtlasFor(float pixelHeight)
{
    const int height = BakedHeight(pixelHeight);
    auto found = _atlases.find(height);
    if (found == _atlases.end()) {
        found = _atlases.emplace(height, std::make_unique<GlyphAtlas>(*this, height)).first;
    }
    return *found->second;
}

} // namespace Tarnwick::Engine
