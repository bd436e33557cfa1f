/*
 * Scales a browser's wheel deltas to notches by their unit and flips the vertical sign.
 */
#include "engine/input/WheelDelta.h"

#include <cmath>

namespace Tarnwick::Engine {

glm::vec2 WheelDelta::FromDom(double deltaX, double deltaY, unsigned long deltaMode)
{
    double stepsPerUnit = 1.0 / PixelsPerStep;
    if (deltaMode == DomLine) {
        stepsPerUnit = 1.0 / LinesPerStep;
    } else if (deltaMode == DomPage) {
        stepsPerUnit = StepsPerPage;
    }
    const auto steps = [stepsPerUnit](double delta) {
        return std::isfinite(delta) ? static_cast<float>(delta * stepsPerUnit) : 0.0f;
    };
    return glm::vec2(steps(deltaX), -steps(deltaY));
}

} // namespace Tarnwick::Engine
