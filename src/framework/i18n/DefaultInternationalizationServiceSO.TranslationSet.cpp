/*
 * Describes one key with its list of translations to the type registry. The list's element type is
 * registered just before it by the owning service.
 */
#include "framework/i18n/DefaultInternationalizationServiceSO.TranslationSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void DefaultInternationalizationServiceSO::TranslationSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<TranslationSet>("DefaultInternationalizationServiceSO.TranslationSet")
        .Field("Key", &TranslationSet::Key)
        .Field("TranslationKeyPairs", &TranslationSet::TranslationKeyPairs);
}

} // namespace Tarnwick::Framework
