#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// How far the wheel turned in one frame of a recorded session (frames counted from 1), in the
// pointer's wheel steps (see Engine::PointerSample).
struct WheelTurn {
    int frame = 1;
    glm::vec2 steps{0.0f, 0.0f};

    bool operator==(const WheelTurn&) const = default;

    // Registers the record "WheelTurn" with its fields "frame" and "steps".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
