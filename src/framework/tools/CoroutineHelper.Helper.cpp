/*
 * Forwards start, stop and running queries to the routine runner of one application, the one
 * current when Awake ran. Awake must have run first, since the three calls use the pointer it
 * stored and RequireApplication throws while that is null.
 */
#include "framework/tools/CoroutineHelper.Helper.h"

#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Framework {

void CoroutineHelper::Helper::Awake()
{
    _application = Engine::Application::Current();
}

Engine::RoutineHandle CoroutineHelper::Helper::StartCoroutine(Engine::Routine routine)
{
    return RequireApplication().Routines().Start(std::move(routine));
}

void CoroutineHelper::Helper::StopCoroutine(Engine::RoutineHandle handle)
{
    RequireApplication().Routines().Stop(handle);
}

bool CoroutineHelper::Helper::IsRunning(Engine::RoutineHandle handle) const
{
    return RequireApplication().Routines().IsRunning(handle);
}

Engine::Application& CoroutineHelper::Helper::RequireApplication() const
{
    // Null covers both an Awake that has not run and one that found no application; throwing here
    // keeps callers from dereferencing it.
    if (_application == nullptr) {
        throw std::logic_error("the routine helper on \"" + GetObjectName() +
                               "\" belongs to no running application, so it has no routine runner");
    }
    return *_application;
}

void CoroutineHelper::Helper::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<Helper, Engine::Component>("CoroutineHelper.Helper");
}

} // namespace Tarnwick::Framework
