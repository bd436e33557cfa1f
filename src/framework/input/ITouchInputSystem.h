/*
 * Separates users of a touch from the class that tracks it: Tick takes in a sample, and the const
 * readings report position and motion without changing anything.
 */
#pragma once

#include "framework/input/TouchState.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tarnwick::Framework {

// One logical touch fed by pointer samples, and its motion readings.
class ITouchInputSystem {
public:
    virtual ~ITouchInputSystem() = default;

    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual glm::vec2 ScreenDelta() const = 0;
    virtual glm::vec2 Delta() const = 0;
    virtual glm::vec2 Direction() const = 0;
    virtual glm::vec3 DeltaSinceStartTouch() const = 0;
    virtual TouchState FrameState() const = 0;
    virtual glm::vec2 TouchPosition() const = 0;
    virtual void Tick(TouchState touchState) = 0;

protected:
    ITouchInputSystem() = default;
    // Copying is protected because an assignment through two interface references would leave the
    // derived state uncopied.
    ITouchInputSystem(const ITouchInputSystem&) = default;
    ITouchInputSystem& operator=(const ITouchInputSystem&) = default;
};

} // namespace Tarnwick::Framework
