#pragma once

#include "engine/gl/GlMeshPass.h"
#include "engine/gl/GlUiPass.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderStats.h"
#include "engine/ui/UiDrawList.h"

#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class Camera;
class SceneManager;

// Draws the running scenes with OpenGL ES 2.0 (only what WebGL 1 also has) into the current
// context, at the screen's size, in the steps of FrameDrawOrder: the scene from each enabled camera
// in increasing depth order (the first clears to its background colour), then the screen-space UI
// on top, then, when anything is marked DrawAboveUi, that from each camera again over the UI. Needs a current GL ES 2 or WebGL 1
// context while it lives.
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

    // What the last frame cost.
    const RenderStats& LastFrameStats() const { return _stats; }

private:
    void DrawCamera(const Camera& camera, const SceneManager& scenes, bool first, RenderLayer layer);

    GlMeshPass _meshes;
    GlUiPass _uiPass;
    RenderList _list;
    UiDrawList _ui;
    RenderStats _stats;
    std::vector<Camera*> _cameras;
    std::set<std::string> _failedCameras;
    bool _aboveUiWaiting = false; // the scene layer left renderers out for the layer above the UI
};

} // namespace Tarnwick::Engine
