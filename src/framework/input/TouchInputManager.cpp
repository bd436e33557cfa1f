/*
 * Passes a touch system's readings on to other components and feeds that system one pointer sample
 * per Update. No reading is stored here, so a caller sees whatever the latest tick left, and one
 * that asks before this Update still sees the earlier state.
 */
#include "framework/input/TouchInputManager.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/input/TouchState.h"

namespace Tarnwick::Framework {

float TouchInputManager::Horizontal() const
{
    return touchInputSystem ? touchInputSystem->ScreenDelta().x : 0.0f;
}

float TouchInputManager::Vertical() const
{
    return touchInputSystem ? touchInputSystem->ScreenDelta().y : 0.0f;
}

glm::vec2 TouchInputManager::Delta() const
{
    // Takes the screen-relative movement, so that Horizontal and Vertical are exactly the x and y
    // of this vector.
    return touchInputSystem ? touchInputSystem->ScreenDelta() : glm::vec2(0.0f);
}

glm::vec2 TouchInputManager::Direction() const
{
    return touchInputSystem ? touchInputSystem->Direction() : glm::vec2(0.0f);
}

glm::vec3 TouchInputManager::DeltaSinceStartTouch() const
{
    return touchInputSystem ? touchInputSystem->DeltaSinceStartTouch() : glm::vec3(0.0f);
}

void TouchInputManager::Update()
{
    // Held for the tick, in case a handler unloads the asset meanwhile.
    const std::shared_ptr<TouchInputSystemSO> system = touchInputSystem.Lock();
    if (!system) {
        // Nothing clears this flag, so the message appears once per component, even if a system is
        // set later and then lost again.
        if (!_reportedMissingSystem) {
            _reportedMissingSystem = true;
            Engine::DebugLog::LogError("TouchInputManager on \"" + GetObjectName() +
                                       "\": touchInputSystem is not set (or its asset is unloaded), so nothing is "
                                       "ticked");
        }
        return;
    }
    system->Tick(TouchState::FromInput());
}

void TouchInputManager::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TouchInputManager, Engine::Component>("TouchInputManager")
        .Field("touchInputSystem", &TouchInputManager::touchInputSystem);
}

} // namespace Tarnwick::Framework
