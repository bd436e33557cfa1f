#pragma once

#include "engine/core/Ref.h"
#include "framework/i18n/InternationalizationServiceSO.h"
#include "framework/valuestate/StringValueSO.h"
#include "framework/valuestate/ValueState.h"

#include <string>
#include <utility>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A text shown to the player that can be translated: the asset's own text (`data`) is the source
// text, and its key (`_internationalizationKey`, a StringValueSO whose text is the key) is
// translated by `_internationalizationService`.
//
//     {"$type": "StringInternationalizableValueSO", "data": "Play",
//      "_internationalizationKey": {"$ref": "texts/PlayKey.json"},
//      "_internationalizationService": {"$ref": "services/Translations.json"}}
//
// Reading the value asks the service until a translation is found; the first one found stays for
// the rest of the run (a later change of language leaves it), and is also written into
// `_stringValueCopy` when that is set. Until then the value is the source text, and reading
// without a service or key gives the source text. Writing the value sets the source text; a
// translation already found stays.
class StringInternationalizableValueSO final : public ValueState<std::string> {
public:
    std::string GetValue() override;

    const std::string& OriginalValue() const { return data; }
    bool IsLocalized() const { return _isLocalized; }

    const Engine::Ref<StringValueSO>& InternationalizationKey() const { return _internationalizationKey; }
    void SetInternationalizationKey(Engine::Ref<StringValueSO> key) { _internationalizationKey = std::move(key); }
    const Engine::Ref<InternationalizationServiceSO>& InternationalizationService() const
    {
        return _internationalizationService;
    }
    void SetInternationalizationService(Engine::Ref<InternationalizationServiceSO> service)
    {
        _internationalizationService = std::move(service);
    }
    const Engine::Ref<StringValueSO>& StringValueCopy() const { return _stringValueCopy; }
    void SetStringValueCopy(Engine::Ref<StringValueSO> copy) { _stringValueCopy = std::move(copy); }

    // Registers "StringInternationalizableValueSO" with "_internationalizationKey",
    // "_internationalizationService", "_stringValueCopy" and the method "OriginalValue" (the value
    // is read through the base's "GetValue" and "Get").
    static void Register(Engine::TypeRegistry& registry);

private:
    // Asks the service once; true when a translation was found and kept.
    bool TryLocalize();

    Engine::Ref<StringValueSO> _internationalizationKey;
    Engine::Ref<InternationalizationServiceSO> _internationalizationService;
    Engine::Ref<StringValueSO> _stringValueCopy;
    std::string _localizedValue;
    bool _isLocalized = false;
};

} // namespace Tarnwick::Framework
