#pragma once

#include "engine/render/PixelImage.h"

namespace Tarnwick::Engine {

class SceneManager;

// Draws the running scenes with OpenGL ES 2.0 into the current context, at the screen's size.
// Needs a current GL ES 2 (or WebGL 1) context while it lives.
class GlRenderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // Draws one frame of every running scene.
    void Render(const SceneManager& scenes);

    // The frame drawn last (before it is shown), top row first.
    PixelImage ReadFrame() const;
};

} // namespace Tarnwick::Engine
