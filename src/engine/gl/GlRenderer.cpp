/*
 * Draws a frame by sorting the enabled cameras by depth and walking FrameDrawOrder, with mesh
 * steps going to DrawCamera for each camera and the UI step to the UI pass. DrawCamera rebuilds
 * the one shared render list for its camera and layer and draws it before the next call reuses it.
 * The scene step also records whether anything waits for the layer above the UI, so it has to run
 * before that step.
 */
#include "engine/gl/GlRenderer.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <GLES2/gl2.h>

#include <utility>
#include <stdexcept>

namespace Tarnwick::Engine {

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(const SceneManager& scenes)
{
    _stats = RenderStats();
    glViewport(0, 0, Screen::GetWidth(), Screen::GetHeight());
    // By depth, keeping the enable order between equal depths (an insertion sort: there are few
    // cameras, and std::stable_sort would take memory from the heap every frame).
    _cameras.assign(Camera::AllEnabled().begin(), Camera::AllEnabled().end());
    for (std::size_t i = 1; i < _cameras.size(); ++i) {
        // The strict comparison stops at an equal depth: 2, 1a, 1b becomes 1a, 1b, 2.
        for (std::size_t j = i; j > 0 && _cameras[j]->GetDepth() < _cameras[j - 1]->GetDepth(); --j) {
            std::swap(_cameras[j], _cameras[j - 1]);
        }
    }
    // With no camera, DrawCamera never runs to clear the frame, yet the UI is still drawn.
    if (_cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    _aboveUiWaiting = false;
    for (FrameDrawStep step : FrameDrawOrder) {
        if (step == FrameDrawStep::Ui) {
            _ui.Build(scenes);
            _uiPass.Draw(_ui, Screen::GetSize(), _stats);
            continue;
        }
        const bool above = step == FrameDrawStep::MeshesAboveUi;
        if (above && !_aboveUiWaiting) {
            continue; // nothing is marked to draw over the UI: no second walk
        }
        for (std::size_t i = 0; i < _cameras.size(); ++i) {
            // Colour is cleared for the scene layer's first camera only; clearing it above the UI
            // would erase the finished frame.
            DrawCamera(*_cameras[i], scenes, i == 0 && !above, above ? RenderLayer::AboveUi : RenderLayer::Scene);
        }
    }
}

void GlRenderer::DrawCamera(const Camera& camera, const SceneManager& scenes, bool first, RenderLayer layer)
{
    glm::mat4 viewProjection(1.0f);
    try {
        const glm::mat4 cameraToWorld = camera.GetCameraToWorldMatrix();
        viewProjection = camera.GetProjection().GetProjectionMatrix() * CameraProjection::WorldToCameraMatrix(cameraToWorld);
    } catch (const std::exception& error) {
        // A camera with impossible settings draws nothing; say so once, not every frame.
        if (_failedCameras.insert(error.what()).second) {
            DebugLog::LogError(error.what());
        }
        return;
    }
    if (first) {
        const glm::vec4& background = camera.GetBackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Later cameras draw over the colour already there, but depths left by another projection
        // must not hide their meshes.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    _list.Build(scenes, camera.GetTransform().GetPosition(), layer);
    // One camera with left-out renderers is enough, so this only ever raises the flag; Render
    // lowers it.
    _aboveUiWaiting = _aboveUiWaiting || (layer == RenderLayer::Scene && _list.OtherLayerCount() > 0);
    _meshes.Draw(_list, viewProjection, _stats);
}

PixelImage GlRenderer::ReadFrame() const
{
    PixelImage image(Screen::GetWidth(), Screen::GetHeight());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // glReadPixels delivers the bottom row first.
    image.FlipRows();
    return image;
}

} // namespace Tarnwick::Engine
