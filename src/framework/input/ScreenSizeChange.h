#pragma once

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The screen size a recorded session had from one frame on (frames counted from 1), in pixels.
struct ScreenSizeChange {
    int frame = 1;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSizeChange&) const = default;

    // Registers the record "ScreenSizeChange" with its fields "frame", "width" and "height".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
