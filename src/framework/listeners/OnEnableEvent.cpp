/*
 * Runs a callback list on enabling, either directly or through a coroutine that waits frame by
 * frame. OnEnable starts the coroutine and remembers its handle and application; StopRoutine uses
 * both to cancel it.
 */
#include "framework/listeners/OnEnableEvent.h"

#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/time/NextFrame.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

void OnEnableEvent::OnEnable()
{
    if (_delayFrames <= 0) {
        _onEnable.Invoke();
        return;
    }
    Engine::Application* application = Engine::Application::Current();
    if (application == nullptr) {
        throw std::logic_error("OnEnableEvent on \"" + GetObjectName() + "\" delays by " + std::to_string(_delayFrames) +
                               " frames, which needs a running application");
    }
    // Dropping any earlier routine first keeps a single delay pending, since only one handle is
    // stored.
    StopRoutine();
    _application = application;
    _routine = application->Routines().Start(InvokeWhenDelayIsOver());
}

void OnEnableEvent::OnDisable()
{
    StopRoutine();
}

Engine::Routine OnEnableEvent::InvokeWhenDelayIsOver()
{
    // With a delay of 2, the loop waits at counter 0 and 1 and invokes at 2. The field is read
    // again on each pass.
    for (int counter = 0;; ++counter) {
        if (counter >= _delayFrames) {
            _onEnable.Invoke();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void OnEnableEvent::StopRoutine()
{
    // An application that is going has stopped its routines already and is no longer current.
    if (_routine.IsValid() && _application != nullptr && _application == Engine::Application::Current()) {
        _application->Routines().Stop(_routine);
    }
    // Cleared even when Stop was skipped, so no pointer to a departed application is kept.
    _routine = {};
    _application = nullptr;
}

void OnEnableEvent::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<OnEnableEvent, Engine::Component>("OnEnableEvent")
        .Field("_delayFrames", &OnEnableEvent::_delayFrames)
        .Field("_onEnable", &OnEnableEvent::_onEnable);
}

} // namespace Tarnwick::Framework
