#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/i18n/IInternationalizationService.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A translation service that content refers to: the table itself
// (DefaultInternationalizationServiceSO) or a stand-in for one (InternationalizationProxyServiceSO).
class InternationalizationServiceSO : public Engine::AssetObject, public IInternationalizationService {
public:
    bool TryTranslateString(const std::string& key, std::string& translatedString) override = 0;
    // The language the service reports itself as working in.
    virtual std::string GetCurrentLanguage() = 0;

    // Registers "InternationalizationServiceSO" with the method "GetCurrentLanguage" (no factory:
    // content makes only concrete services).
    static void Register(Engine::TypeRegistry& registry);

protected:
    InternationalizationServiceSO() = default;
};

} // namespace Tarnwick::Framework
