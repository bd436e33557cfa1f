/*
 * Forwards translation calls to another service. Each public call first takes the guard on
 * _forwarding and then asks Service for the target, so the guard covers the whole forwarded call
 * and turns a loop, such as two proxies naming each other, into an exception.
 */
#include "framework/i18n/InternationalizationProxyServiceSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/ReentryGuard.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

InternationalizationServiceSO& InternationalizationProxyServiceSO::Service()
{
    // While no production service is set, _service stays null and binding is tried again on the
    // next call. The error names _productionService because that is the field content fills.
    if (_service.Get() == nullptr) {
        _service = _productionService;
    }
    return RequiredAsset::Get(_service, *this, "_productionService");
}

bool InternationalizationProxyServiceSO::TryTranslateString(const std::string& key, std::string& translatedString)
{
    const ReentryGuard guard(_forwarding, *this, "its production service leads back to it");
    return Service().TryTranslateString(key, translatedString);
}

std::string InternationalizationProxyServiceSO::GetCurrentLanguage()
{
    const ReentryGuard guard(_forwarding, *this, "its production service leads back to it");
    return Service().GetCurrentLanguage();
}

void InternationalizationProxyServiceSO::Register(Engine::TypeRegistry& registry)
{
    InternationalizationServiceSO::Register(registry);
    registry.RegisterObject<InternationalizationProxyServiceSO, InternationalizationServiceSO>(
            "InternationalizationProxyServiceSO")
        .Field("_editorService", &InternationalizationProxyServiceSO::_editorService)
        .Field("_productionService", &InternationalizationProxyServiceSO::_productionService);
}

} // namespace Tarnwick::Framework
