/*
 * Reduces the primary pointer's per-frame flags to a single phase stored with its position, and
 * describes that record to the type registry.
 */
#include "framework/input/TouchState.h"

#include "engine/input/Pointer.h"
#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

TouchState::TouchState(glm::vec2 mousePosition, State state)
    : state(state), mousePosition(Point2D::FromVector2(mousePosition))
{
}

TouchState TouchState::FromInput()
{
    const Engine::Pointer& pointer = Engine::Pointer::Primary();
    State state = State::UP;
    // The first match wins: when WasPressedThisFrame and IsPressed both hold, the frame gives
    // DOWN, not TOUCHING. With no flag set, state stays UP.
    if (pointer.WasPressedThisFrame()) {
        state = State::DOWN;
    } else if (pointer.WasCancelledThisFrame()) {
        state = State::CANCELLED;
    } else if (pointer.IsPressed()) {
        state = State::TOUCHING;
    } else if (pointer.WasReleasedThisFrame()) {
        state = State::RELEASED;
    }
    return TouchState(pointer.Position(), state);
}

void TouchState::Register(Engine::TypeRegistry& registry)
{
    // These numbers repeat the enumerators' values by hand, so a change to State must be made here
    // too.
    registry.RegisterEnum<State>("TouchState.State", {{"UP", 0}, {"DOWN", 1}, {"TOUCHING", 2}, {"RELEASED", 3}, {"CANCELLED", 4}});
    registry.RegisterRecord<Point2D>("TouchState.Point2D").Field("x", &Point2D::x).Field("y", &Point2D::y);
    registry.RegisterRecord<TouchState>("TouchState")
        .Field("state", &TouchState::state)
        .Field("mousePosition", &TouchState::mousePosition);
}

} // namespace Tarnwick::Framework
