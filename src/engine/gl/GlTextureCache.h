#pragma once

#include "engine/ui/UiTexture.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Tarnwick::Engine {

// The GL textures behind UI textures, uploaded on first use and kept: a white texel, one texture
// per glyph atlas (coverage as luminance-alpha, so that text samples white with the coverage as
// alpha) and one per sprite, known by the sprite's instance id (never reused). Sprites are
// assets that live as long as the game, so their textures are kept as long as the renderer.
class GlTextureCache {
public:
    GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The texture to bind for `texture`, uploading it first when new.
    GLuint Get(const UiTexture& texture);

private:
    static GLuint Upload(GLenum format, int width, int height, const void* pixels);

    GLuint _white = 0;
    std::unordered_map<std::uint64_t, GLuint> _atlases;
    std::unordered_map<std::uint64_t, GLuint> _sprites;
    std::vector<std::uint8_t> _scratch;
};

} // namespace Tarnwick::Engine
