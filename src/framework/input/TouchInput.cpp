/*
 * Derives readings from the stored pixel values at each call, using the screen size of that
 * moment: a Delta.x of 54 on a screen 1080 wide gives 0.05.
 */
#include "framework/input/TouchInput.h"

#include "framework/input/ScreenRelative.h"

namespace Tarnwick::Framework {

glm::vec2 TouchInput::ScreenDelta() const
{
    return ToScreenRelative(Delta);
}

glm::vec2 TouchInput::TouchScreenPosition() const
{
    return ToScreenRelative(Position);
}

glm::vec2 TouchInput::Direction() const
{
    return DirectionOrZero(Delta);
}

float TouchInput::Horizontal() const
{
    return ScreenDelta().x;
}

float TouchInput::Vertical() const
{
    return ScreenDelta().y;
}

} // namespace Tarnwick::Framework
