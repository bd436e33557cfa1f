/*
 * Sends its text payload straight to the analytics service as the name of an event.
 */
#include "framework/analytics/CustomEventAnalyticsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void CustomEventAnalyticsCommandSO::Execute(std::string eventName)
{
    // An empty payload is not filtered: it goes on as an empty event name, whereas the command
    // with parameters drops it.
    RequiredAsset::Get(_analyticsService, *this, "_analyticsService").CustomEvent(eventName);
}

void CustomEventAnalyticsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<std::string>::RegisterAs<CustomEventAnalyticsCommandSO>(registry, "CustomEventAnalyticsCommandSO")
        .Field("_analyticsService", &CustomEventAnalyticsCommandSO::_analyticsService);
}

} // namespace Tarnwick::Framework
