/*
 * Describes one pair of language and text to the type registry, so that content can fill the
 * elements of a translation set by field name.
 */
#include "framework/i18n/DefaultInternationalizationServiceSO.TranslationKeyPair.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void DefaultInternationalizationServiceSO::TranslationKeyPair::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<TranslationKeyPair>("DefaultInternationalizationServiceSO.TranslationKeyPair")
        .Field("IsoCode", &TranslationKeyPair::IsoCode)
        .Field("Value", &TranslationKeyPair::Value);
}

} // namespace Tarnwick::Framework
