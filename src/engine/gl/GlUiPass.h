#pragma once

#include "engine/gl/GlBuffer.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/render/RenderStats.h"

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

class UiDrawList;

// Draws a UI draw list over the frame: pixels mapped to the screen, blended, no depth test,
// one draw call per batch.
class GlUiPass {
public:
    GlUiPass();

    void Draw(const UiDrawList& list, glm::vec2 screenSize, RenderStats& stats);

private:
    GlProgram _program;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTextureCache _textures;
    GLint _screenSize;
    GLint _texture;
};

} // namespace Tarnwick::Engine
