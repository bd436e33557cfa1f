#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/callbacks/SubscriberList.h"
#include "framework/input/ITouchInputSystem.h"
#include "framework/input/TouchInput.h"
#include "framework/input/TouchState.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// One logical touch followed from the primary pointer, as an asset that components share by
// reference: they subscribe to its three events and read its motion, and never poll the platform.
//
// Each Tick takes one pointer sample. DOWN starts a touch (OnTouchBegin, with zero movement),
// every TOUCHING sample moves it (OnTouching, also when it did not move), RELEASED ends it
// (OnRelease with the last held position and movement, then the current and last positions go
// back to (0, 0)); CANCELLED ends it the same way but raises OnCancel instead (the platform took
// the touch away: whatever it was doing is put back, not completed); UP raises nothing. Handlers run inside Tick, before FrameState takes the
// sample. A disabled system ignores samples and only clears its current and last positions.
//
// An enabled system is ticked once per frame by the touch driver (TouchInputManager, nested),
// before every component's Start and Update, so a touch is handled in the frame it is seen.
// With `_startEnabled` set, loading the asset enables it while an application runs; with no
// application (the content tool) there is no frame loop to join and the system stays disabled.
class TouchInputSystemSO : public Engine::AssetObject, public ITouchInputSystem {
public:
    class TouchInputManager;

    // Readings. Current, last and start are the pixel positions of the latest tick, of the tick
    // before it and of the press; screen-relative values are pixels divided by the screen size.

    // ScreenDelta().x and ScreenDelta().y.
    float Horizontal() const override;
    float Vertical() const override;
    // current - last, in pixels.
    glm::vec2 RealDelta() const;
    // (current - last) divided by the screen size.
    glm::vec2 ScreenDelta() const override;
    // ScreenDelta() times the sensibility.
    glm::vec2 Delta() const override;
    // ScreenDelta() as a unit vector; (0, 0) when it is 0.00001 long or shorter.
    glm::vec2 Direction() const override;
    // (current - start) divided by the screen size, with z = 0.
    glm::vec3 DeltaSinceStartTouch() const override;
    // current - start in pixels, with z = 0.
    glm::vec3 RealDeltaSinceStartTouch() const;
    float Sensibility() const { return _sensibility; }
    // current, in pixels.
    glm::vec2 TouchPosition() const override;
    // current divided by the screen size.
    glm::vec2 ScreenPosition() const;
    // `position` divided by the screen size.
    glm::vec2 ToScreenPosition(glm::vec2 position) const;
    // The sample the latest enabled tick took.
    TouchState FrameState() const override { return _frameState; }

    // Registered with the touch driver.
    bool Enabled() const { return _enabled; }
    // Registers the system with the driver (creating the driver on first use) or unregisters it;
    // setting the value it already has does nothing. Throws std::logic_error when no application
    // runs (there is no frame loop to tick it); the system then stays as it was.
    void SetEnabled(bool value);

    // Advances the touch by one sample and raises its event. Throws std::invalid_argument for a
    // state outside the enumeration, before anything changes.
    void Tick(TouchState touchState) override;

    // The touch events; add and remove handlers of one TouchInput. Raising an empty list is fine.
    Engine::SubscriberList<TouchInput> OnTouchBegin;
    Engine::SubscriberList<TouchInput> OnTouching;
    Engine::SubscriberList<TouchInput> OnRelease;
    // The touch was cancelled by the platform, with the last held position and movement.
    Engine::SubscriberList<TouchInput> OnCancel;

    // Registers "TouchInputSystemSO" with its editor fields "_sensibility" and "_startEnabled",
    // and the methods "SetEnabled" and "Enabled" for scene wiring.
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;
    // Leaves the driver's list: an unloaded asset must not be ticked.
    void OnUnloaded() override;

private:
    TouchInput MakeInput(glm::vec2 position, glm::vec2 delta, glm::vec2 deltaSinceBegin) const;
    void Begin(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release();
    void Cancel();
    // The last held position, the movement of the last held tick and the movement since the press.
    TouchInput LastHeldInput() const;
    // Clears current and last; start stays.
    void Reset();

    float _sensibility = 1.0f;
    bool _startEnabled = true;
    glm::vec2 _startMousePosition{0.0f, 0.0f};
    glm::vec2 _currentMousePosition{0.0f, 0.0f};
    glm::vec2 _lastMousePosition{0.0f, 0.0f};
    bool _enabled = false;
    TouchState _frameState;
};

} // namespace Tarnwick::Framework
