/*
 * Registers the common base of the translation services, under which the table and the proxy are
 * both registered as derived types.
 */
#include "framework/i18n/InternationalizationServiceSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void InternationalizationServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<InternationalizationServiceSO, Engine::AssetObject>("InternationalizationServiceSO")
        .Method("GetCurrentLanguage", &InternationalizationServiceSO::GetCurrentLanguage);
}

} // namespace Tarnwick::Framework
