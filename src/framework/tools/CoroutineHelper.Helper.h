#pragma once

#include "engine/scene/Component.h"
#include "framework/tools/CoroutineHelper.h"

namespace Tarnwick::Engine {
class Application;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// The component CoroutineHelper runs routines on: it hands them to the routine runner of the
// application it was made in.
class CoroutineHelper::Helper final : public Engine::Component {
public:
    // Throws std::logic_error when the helper belongs to no running application.
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
    void StopCoroutine(Engine::RoutineHandle handle);
    bool IsRunning(Engine::RoutineHandle handle) const;

    // Registers "CoroutineHelper.Helper".
    static void Register(Engine::TypeRegistry& registry);

protected:
    // Remembers the application that runs now: the one whose persistent scene holds the helper.
    void Awake() override;

private:
    Engine::Application& RequireApplication() const;

    Engine::Application* _application = nullptr;
};

} // namespace Tarnwick::Framework
