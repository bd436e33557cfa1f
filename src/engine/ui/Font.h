#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class GlyphAtlas;

// A TrueType font, read with stb_truetype, with a glyph atlas per pixel height it is drawn at.
// The default font comes from a Debian font package found when the build is configured.
class Font {
public:
    // Throws std::runtime_error naming `name` when the bytes are not a TrueType font.
    Font(std::vector<std::uint8_t> bytes, std::string name);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Throws std::runtime_error naming the file when it cannot be read or is not a font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    // The font text labels use, loaded on first use; throws as Load does.
    static Font& Default();
    static const char* DefaultPath();

    const std::string& GetName() const { return _name; }

    // The atlas for text `pixelHeight` high, baked on first use. Heights are rounded to whole
    // pixels and kept between minimumPixelHeight and maximumPixelHeight; larger text is drawn
    // from the largest atlas scaled up.
    const GlyphAtlas& AtlasFor(float pixelHeight);
    static int BakedHeight(float pixelHeight);

    static constexpr int minimumPixelHeight = 6;
    static constexpr int maximumPixelHeight = 128;

private:
    friend class GlyphAtlas;
    struct Face;

    std::string _name;
    std::vector<std::uint8_t> _bytes;
    std::unique_ptr<Face> _face;
    std::map<int, std::unique_ptr<GlyphAtlas>> _atlases;
};

} // namespace Tarnwick::Engine
