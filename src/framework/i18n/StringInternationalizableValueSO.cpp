/*
 * Gives a text's translation once one has been found and its source text until then. GetValue
 * drives the lookup through TryLocalize, which keeps the first success, so later reads no longer
 * reach the service.
 */
#include "framework/i18n/StringInternationalizableValueSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

std::string StringInternationalizableValueSO::GetValue()
{
    if (_isLocalized || TryLocalize()) {
        return _localizedValue;
    }
    return data;
}

bool StringInternationalizableValueSO::TryLocalize()
{
    InternationalizationServiceSO* service = _internationalizationService.Get();
    StringValueSO* key = _internationalizationKey.Get();
    if (service == nullptr || key == nullptr) {
        return false;
    }
    std::string translation;
    // The service fills a local string, so a failed lookup leaves the stored state untouched and
    // the next read tries again.
    if (!service->TryTranslateString(key->GetValue(), translation)) {
        return false;
    }
    // Flag and text are set before the copy is written, so a read made from within SetValue gets
    // the kept translation instead of starting another lookup.
    _isLocalized = true;
    _localizedValue = std::move(translation);
    if (StringValueSO* copy = _stringValueCopy.Get()) {
        copy->SetValue(_localizedValue);
    }
    return true;
}

void StringInternationalizableValueSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<StringInternationalizableValueSO, ValueState<std::string>>("StringInternationalizableValueSO")
        .Field("_internationalizationKey", &StringInternationalizableValueSO::_internationalizationKey)
        .Field("_internationalizationService", &StringInternationalizableValueSO::_internationalizationService)
        .Field("_stringValueCopy", &StringInternationalizableValueSO::_stringValueCopy)
        .Method("OriginalValue", &StringInternationalizableValueSO::OriginalValue);
}

} // namespace Tarnwick::Framework
