#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace Tarnwick::Engine {
class Application;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// Invokes `_onEnable` each time its component is enabled, `_delayFrames` frames later: at once for
// 0 (or a negative delay), otherwise from a routine on the running application that counts frames
// and invokes the list n frames after the enabling. The routine stops when the component is
// disabled or destroyed, so a list whose component went away before its frame is not invoked, and
// each enabling invokes it at most once.
//
// A positive delay needs a running application (its routines count the frames); without one the
// enabling fails with std::logic_error naming the component.
class OnEnableEvent final : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine InvokeWhenDelayIsOver();
    void StopRoutine();

    int _delayFrames = 0;
    Engine::BindableCallbackList<> _onEnable;

    // The running delay and the application whose routines run it.
    Engine::RoutineHandle _routine;
    Engine::Application* _application = nullptr;
};

} // namespace Tarnwick::Framework
