/*
 * Brings the translation types into the shared registry: first the value states and event
 * channels, then the abstract service ahead of the two that derive from it, then the translatable
 * text, its channels and the language record.
 */
#include "framework/i18n/InternationalizationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/events/EventTypes.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.h"
#include "framework/i18n/InternationalizationData.h"
#include "framework/i18n/InternationalizationProxyServiceSO.h"
#include "framework/i18n/RandomStringStringInternationalizableEventSO.h"
#include "framework/i18n/StringInternationalizableEventSO.h"
#include "framework/i18n/StringInternationalizableValueSO.h"
#include "framework/valuestate/ValueStateTypes.h"

namespace Tarnwick::Framework {

void RegisterInternationalizationTypes()
{
    RegisterValueStateTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterEventTypes(registry);
    // This base goes in three times during one call, as both concrete services register it again,
    // so registering a type has to stay repeatable.
    InternationalizationServiceSO::Register(registry);
    DefaultInternationalizationServiceSO::Register(registry);
    InternationalizationProxyServiceSO::Register(registry);
    StringInternationalizableValueSO::Register(registry);
    StringInternationalizableEventSO::Register(registry);
    RandomStringStringInternationalizableEventSO::Register(registry);
    InternationalizationData::Register(registry);
}

} // namespace Tarnwick::Framework
