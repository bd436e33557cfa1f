/*
 * Follows one touch through three stored pixel positions (press, latest and the one before it) and
 * works out its motion readings from them on demand. Tick is the way in: it turns a pointer sample
 * into one step of the touch, which stores the new positions first and then raises the event, so
 * handlers can read the system itself and see the current motion. Enabling puts the system on the
 * touch driver's list, and loading and unloading the asset join and leave that list.
 */
#include "framework/input/TouchInputSystemSO.h"

#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/input/ScreenRelative.h"
#include "framework/input/TouchInputSystemSO.TouchInputManager.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

float TouchInputSystemSO::Horizontal() const
{
    return ScreenDelta().x;
}

float TouchInputSystemSO::Vertical() const
{
    return ScreenDelta().y;
}

glm::vec2 TouchInputSystemSO::RealDelta() const
{
    // Zero right after Begin, where both are the press position, and after Reset, where both are
    // (0, 0), so a system with no touch under way reports no motion.
    return _currentMousePosition - _lastMousePosition;
}

glm::vec2 TouchInputSystemSO::ScreenDelta() const
{
    return ToScreenRelative(RealDelta());
}

glm::vec2 TouchInputSystemSO::Delta() const
{
    return ScreenDelta() * _sensibility;
}

glm::vec2 TouchInputSystemSO::Direction() const
{
    return DirectionOrZero(ScreenDelta());
}

glm::vec3 TouchInputSystemSO::DeltaSinceStartTouch() const
{
    return glm::vec3(ToScreenRelative(_currentMousePosition - _startMousePosition), 0.0f);
}

glm::vec3 TouchInputSystemSO::RealDeltaSinceStartTouch() const
{
    return glm::vec3(_currentMousePosition - _startMousePosition, 0.0f);
}

glm::vec2 TouchInputSystemSO::TouchPosition() const
{
    return _currentMousePosition;
}

glm::vec2 TouchInputSystemSO::ScreenPosition() const
{
    return ToScreenRelative(_currentMousePosition);
}

glm::vec2 TouchInputSystemSO::ToScreenPosition(glm::vec2 position) const
{
    return ToScreenRelative(position);
}

void TouchInputSystemSO::SetEnabled(bool value)
{
    // RegisterSystem does not look for duplicates, so this test is what keeps a system enabled
    // twice from being listed twice and ticked twice per frame.
    if (value == _enabled) {
        return;
    }
    // The value is stored only once the driver took the change, so a failure leaves the system
    // as it was rather than enabled but never ticked.
    TouchInputManager& driver = TouchInputManager::Instance();
    if (value) {
        driver.RegisterSystem(*this);
    } else {
        driver.UnregisterSystem(*this);
    }
    _enabled = value;
}

void TouchInputSystemSO::Tick(TouchState touchState)
{
    // A touch under way when the system is disabled is dropped here: neither OnRelease nor
    // OnCancel is raised for it, and _frameState keeps the last sample taken while enabled.
    if (!_enabled) {
        Reset();
        return;
    }
    switch (touchState.state) {
    case TouchState::State::RELEASED:
        Release();
        break;
    case TouchState::State::CANCELLED:
        Cancel();
        break;
    case TouchState::State::TOUCHING:
        Move(touchState.GetMousePosition());
        break;
    case TouchState::State::DOWN:
        Begin(touchState.GetMousePosition());
        break;
    case TouchState::State::UP:
        break;
    default:
        throw std::invalid_argument("TouchInputSystemSO \"" + GetName() + "\": the touch state " +
                                    std::to_string(static_cast<std::int32_t>(touchState.state)) +
                                    " is none of UP, DOWN, TOUCHING, RELEASED and CANCELLED");
    }
    _frameState = touchState;
}

TouchInput TouchInputSystemSO::MakeInput(glm::vec2 position, glm::vec2 delta, glm::vec2 deltaSinceBegin) const
{
    return TouchInput{position, delta, deltaSinceBegin, _sensibility};
}

void TouchInputSystemSO::Begin(glm::vec2 position)
{
    // All three positions take the press point, so the first Move measures from the press and not
    // from the (0, 0) that Reset left behind.
    _startMousePosition = position;
    _currentMousePosition = position;
    _lastMousePosition = position;
    OnTouchBegin.Invoke(MakeInput(position, glm::vec2(0.0f), glm::vec2(0.0f)));
}

void TouchInputSystemSO::Move(glm::vec2 position)
{
    // Pressed at (100, 100), held at (110, 100) and now at (130, 100): the delta is (20, 0) and
    // the movement since the press (30, 0).
    const glm::vec2 previous = _currentMousePosition;
    _lastMousePosition = previous;
    _currentMousePosition = position;
    OnTouching.Invoke(MakeInput(position, position - previous, position - _startMousePosition));
}

void TouchInputSystemSO::Release()
{
    // The release sample's own position is not used: the release reports the last held position
    // and the movement of the last held frame.
    OnRelease.Invoke(LastHeldInput());
    Reset();
}

void TouchInputSystemSO::Cancel()
{
    // The input must be built before Reset, which would turn the reported position and last
    // movement into (0, 0).
    OnCancel.Invoke(LastHeldInput());
    Reset();
}

TouchInput TouchInputSystemSO::LastHeldInput() const
{
    return MakeInput(_currentMousePosition, _currentMousePosition - _lastMousePosition,
                     _currentMousePosition - _startMousePosition);
}

void TouchInputSystemSO::Reset()
{
    _currentMousePosition = glm::vec2(0.0f);
    _lastMousePosition = glm::vec2(0.0f);
}

void TouchInputSystemSO::OnLoaded()
{
    // SetEnabled throws when no application runs, so that case is tested first and the asset still
    // loads.
    if (_startEnabled && Engine::Application::Current() != nullptr) {
        SetEnabled(true);
    }
}

void TouchInputSystemSO::OnUnloaded()
{
    if (!_enabled) {
        return;
    }
    // Existing rather than Instance: unloading must neither make a driver nor throw when no
    // application runs. With no driver there is no list to leave, and only the flag is cleared.
    if (TouchInputManager* driver = TouchInputManager::Existing()) {
        driver->UnregisterSystem(*this);
    }
    _enabled = false;
}

void TouchInputSystemSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TouchInputSystemSO, Engine::AssetObject>("TouchInputSystemSO")
        .Field("_sensibility", &TouchInputSystemSO::_sensibility)
        .Field("_startEnabled", &TouchInputSystemSO::_startEnabled)
        .Method("SetEnabled", &TouchInputSystemSO::SetEnabled)
        .MethodFn<bool>("Enabled", [](TouchInputSystemSO& self) { return self.Enabled(); });
}

} // namespace Tarnwick::Framework
