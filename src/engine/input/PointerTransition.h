#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Tarnwick::Engine {

// One change of the primary pointer as the platform reported it: went down, came up, or was
// cancelled (the platform took the touch away: a system gesture, an incoming call, the window
// losing focus or being hidden). A cancelled touch ends like a release but must not count as one:
// whatever it was doing is put back. Positions are in pixels, origin at the bottom left, y up.
struct PointerTransition {
    enum class Kind : std::uint8_t { Press, Release, Cancel };

    Kind kind = Kind::Press;
    glm::vec2 position{0.0f, 0.0f};

    bool operator==(const PointerTransition&) const = default;
};

} // namespace Tarnwick::Engine
