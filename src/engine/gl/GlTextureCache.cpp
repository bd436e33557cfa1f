/*
 * Turns a UI texture description into a GL texture name, creating the texture the first time its
 * atlas serial or sprite id is seen and finding it in a map afterwards. New textures go through
 * one upload helper, which leaves them bound on the active texture unit. Constructor, lookup and
 * destructor issue GL calls, so the context must be current for all three.
 */
#include "engine/gl/GlTextureCache.h"

#include "engine/render/Sprite.h"
#include "engine/ui/GlyphAtlas.h"

namespace Tarnwick::Engine {

GlTextureCache::GlTextureCache()
{
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = Upload(GL_RGBA, 1, 1, white);
}

GlTextureCache::~GlTextureCache()
{
    glDeleteTextures(1, &_white);
    for (const auto& entry : _atlases) {
        glDeleteTextures(1, &entry.second);
    }
    for (const auto& entry : _sprites) {
        glDeleteTextures(1, &entry.second);
    }
}

GLuint GlTextureCache::Upload(GLenum format, int width, int height, const void* pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // No mipmaps and clamped edges: what WebGL 1 allows for textures of any size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed. GL's default alignment of 4 would expect padding after, say, a
    // luminance-alpha row of 3 texels, which is 6 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

GLuint GlTextureCache::Get(const UiTexture& texture)
{
    switch (texture.kind) {
    case UiTexture::Kind::White:
        return _white;
    case UiTexture::Kind::Atlas: {
        // The serial alone decides whether to upload, so coverage that changes under the same
        // serial keeps its old texture.
        auto found = _atlases.find(texture.atlas->Serial());
        if (found == _atlases.end()) {
            const std::vector<std::uint8_t>& coverage = texture.atlas->Coverage();
            // Two bytes per texel: a coverage of 128 becomes the pair 255, 128. The buffer is a
            // member so that its capacity is reused by later atlases.
            _scratch.resize(coverage.size() * 2);
            for (std::size_t i = 0; i < coverage.size(); ++i) {
                _scratch[2 * i] = 255;
                _scratch[2 * i + 1] = coverage[i];
            }
            const GLuint uploaded =
                Upload(GL_LUMINANCE_ALPHA, texture.atlas->Width(), texture.atlas->Height(), _scratch.data());
            found = _atlases.emplace(texture.atlas->Serial(), uploaded).first;
        }
        return found->second;
    }
    case UiTexture::Kind::Sprite: {
        auto found = _sprites.find(texture.sprite->GetInstanceId());
        if (found == _sprites.end()) {
            const PixelImage& image = texture.sprite->Image();
            const GLuint uploaded = Upload(GL_RGBA, image.Width(), image.Height(), image.Pixels().data());
            found = _sprites.emplace(texture.sprite->GetInstanceId(), uploaded).first;
        }
        return found->second;
    }
    }
    // Reached when the kind matches no case; white leaves the vertex colour unchanged.
    return _white;
}

} // namespace Tarnwick::Engine
