/*
 * Gathers the registration of the analytics types in one call that fills the shared type registry.
 */
#include "framework/analytics/AnalyticsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "framework/analytics/AnalyticsTranslatorEventServiceSO.h"
#include "framework/analytics/CustomAnalyticsEventWithParametersCommandSO.h"
#include "framework/analytics/CustomEventAnalyticsCommandSO.h"
#include "framework/analytics/FakeAnalyticsServiceSO.h"
#include "framework/analytics/pavane/PavaneAnalyticsServicesSO.h"
#include "framework/progress/ProgressTypes.h"

namespace Tarnwick::Framework {

void RegisterAnalyticsTypes()
{
    // The progress types come first because analytics types build on them; the parameter command,
    // for one, has a field that refers to LevelServiceSO.
    RegisterProgressTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The base goes in ahead of the services derived from it. Several of them register it again
    // themselves, so repeating it must stay harmless.
    AbstractAnalyticsServiceSO::Register(registry);
    AnalyticsServiceSO::Register(registry);
    AnalyticsTranslatorEventServiceSO::Register(registry);
    FakeAnalyticsServiceSO::Register(registry);
    Modules::Pavane::PavaneAnalyticsServicesSO::Register(registry);
    CustomAnalyticsEventWithParametersCommandSO::Register(registry);
    CustomEventAnalyticsCommandSO::Register(registry);
}

} // namespace Tarnwick::Framework
