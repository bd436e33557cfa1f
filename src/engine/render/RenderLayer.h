#pragma once

#include <array>

namespace Tarnwick::Engine {

// The two layers of meshes a frame draws: the scene, under the screen UI, and the meshes marked
// DrawAboveUi, over it.
enum class RenderLayer { Scene, AboveUi };

// What a frame draws, in this order: the scene layer from every camera, the screen UI, then the
// layer above the UI from every camera (over a cleared depth buffer, so nothing of the scene
// hides it). The renderer follows this list.
enum class FrameDrawStep { SceneMeshes, Ui, MeshesAboveUi };
inline constexpr std::array<FrameDrawStep, 3> FrameDrawOrder{FrameDrawStep::SceneMeshes, FrameDrawStep::Ui,
                                                             FrameDrawStep::MeshesAboveUi};

} // namespace Tarnwick::Engine
