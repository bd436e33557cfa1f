#pragma once

#include "engine/core/Ref.h"
#include "framework/i18n/InternationalizationServiceSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Stands in for a translation service: both operations go to the service in use, which is the
// production service, bound at the first use and kept. `_editorService` is kept for the editor;
// nothing reads it.
//
// Without a production service a call throws std::logic_error naming this asset and the field;
// services that lead back to this proxy throw std::logic_error too, instead of recursing.
class InternationalizationProxyServiceSO final : public InternationalizationServiceSO {
public:
    bool TryTranslateString(const std::string& key, std::string& translatedString) override;
    std::string GetCurrentLanguage() override;

    // Registers "InternationalizationProxyServiceSO" with "_editorService" and "_productionService".
    static void Register(Engine::TypeRegistry& registry);

private:
    InternationalizationServiceSO& Service();

    Engine::Ref<InternationalizationServiceSO> _editorService;
    Engine::Ref<InternationalizationServiceSO> _productionService;
    Engine::Ref<InternationalizationServiceSO> _service;
    bool _forwarding = false;
};

} // namespace Tarnwick::Framework
