/*
 * Finds or creates the one helper component and passes start and stop requests to it. Both go
 * through Instance, so even a stop can create the helper, or throw when no application runs.
 */
#include "framework/tools/CoroutineHelper.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/tools/CoroutineHelper.Helper.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Framework {

Engine::Ref<CoroutineHelper::Helper> CoroutineHelper::_goHelper;

CoroutineHelper::Helper& CoroutineHelper::Instance()
{
    if (_goHelper.IsNone()) {
        Engine::Application* application = Engine::Application::Current();
        if (application == nullptr) {
            throw std::logic_error("the routine helper cannot be made: no application is running, so there is no "
                                   "frame loop to resume routines in");
        }
        Engine::SceneObject& object = application->Scenes().PersistentScene().CreateObject("CoroutineHelper");
        // Keeping the reference lets later calls reuse this component until IsNone reports it
        // gone, and then this block runs again.
        _goHelper = Engine::Ref<Helper>(object.AddComponent<Helper>());
    }
    return *_goHelper;
}

Engine::RoutineHandle CoroutineHelper::StartCoroutine(Engine::Routine routine)
{
    return Instance().StartCoroutine(std::move(routine));
}

void CoroutineHelper::StopCoroutine(Engine::RoutineHandle handle)
{
    Instance().StopCoroutine(handle);
}

} // namespace Tarnwick::Framework
