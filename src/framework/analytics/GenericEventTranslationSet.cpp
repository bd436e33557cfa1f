/*
 * Describes a translation set to the type registry, so that the translator asset can hold a list
 * of them as a field.
 */
#include "framework/analytics/GenericEventTranslationSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void GenericEventTranslationSet::Register(Engine::TypeRegistry& registry)
{
    // The name is prefixed with the translator's, matching the alias in that class, although the
    // struct itself stands in the namespace.
    registry.RegisterRecord<GenericEventTranslationSet>("AnalyticsTranslatorEventServiceSO.GenericEventTranslationSet")
        .Field("EventName", &GenericEventTranslationSet::EventName)
        .Field("Integers", &GenericEventTranslationSet::Integers)
        .Field("Strings", &GenericEventTranslationSet::Strings)
        .Field("Floats", &GenericEventTranslationSet::Floats)
        .Field("Booleans", &GenericEventTranslationSet::Booleans);
}

} // namespace Tarnwick::Framework
