#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Framework {

// What a touch event hands its subscribers, by value: where the pointer is and how it moved, in
// pixels, and the system's sensibility for the subscriber's own scaling. None of the derived
// readings uses the sensibility.
struct TouchInput {
    glm::vec2 Position{0.0f, 0.0f};
    // Movement since the previous tick.
    glm::vec2 Delta{0.0f, 0.0f};
    // Movement since the press.
    glm::vec2 DeltaSinceBegin{0.0f, 0.0f};
    float Sensibility = 0.0f;

    // Delta divided by the screen size.
    glm::vec2 ScreenDelta() const;
    // Position divided by the screen size.
    glm::vec2 TouchScreenPosition() const;
    // Delta as a unit vector; (0, 0) when Delta is 0.00001 pixels long or shorter.
    glm::vec2 Direction() const;
    // Delta.x divided by the screen width.
    float Horizontal() const;
    // Delta.y divided by the screen height.
    float Vertical() const;
};

} // namespace Tarnwick::Framework
