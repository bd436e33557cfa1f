#include "engine/gl/GlRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

#include <GLES2/gl2.h>

namespace Tarnwick::Engine {

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const SceneManager&)
{
    glViewport(0, 0, Screen::GetWidth(), Screen::GetHeight());
    glm::vec4 background(0.0f, 0.0f, 0.0f, 1.0f);
    if (const Camera* camera = Camera::Main()) {
        background = camera->GetBackgroundColor();
    }
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

PixelImage GlRenderer::ReadFrame() const
{
    PixelImage image(Screen::GetWidth(), Screen::GetHeight());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    image.FlipRows();
    return image;
}

} // namespace Tarnwick::Engine
