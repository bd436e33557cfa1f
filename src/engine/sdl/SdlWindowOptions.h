#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace Tarnwick::Engine {

// How the SDL backend opens its window.
struct SdlWindowOptions {
    std::string title = "Tarnwick";
    // In SDL's window coordinates; a high-density display gives more pixels than this.
    glm::ivec2 size{540, 960};
    bool resizable = true;
    // Waits for the display's refresh when showing a frame.
    bool vsync = true;
};

} // namespace Tarnwick::Engine
