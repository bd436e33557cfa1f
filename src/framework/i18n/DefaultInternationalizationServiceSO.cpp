/*
 * Looks up translated texts in a table loaded from content. A lookup first settles the current
 * language code, then walks the sets in order and copies out the first text that FindIn returns.
 * Once settled, the code changes only through SetCurrentIsoCode. Loading checks the table but
 * leaves it unaltered.
 */
#include "framework/i18n/DefaultInternationalizationServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.TranslationKeyPair.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.TranslationSet.h"
#include "framework/progress/RequiredAsset.h"

#include <utility>

namespace Tarnwick::Framework {

// Defined here, where TranslationSet is a complete type: the header only declares it, and a vector
// cannot destroy elements of an incomplete type.
DefaultInternationalizationServiceSO::DefaultInternationalizationServiceSO() = default;
DefaultInternationalizationServiceSO::~DefaultInternationalizationServiceSO() = default;

const std::string& DefaultInternationalizationServiceSO::CurrentIsoCode()
{
    Engine::Application* app = Engine::Application::Current();
    // Without a running application the code stays unsettled, so a later call still asks the
    // platform. An empty answer settles it too: with "en" from content, a platform code "de" gives
    // "de", and an empty one keeps "en" for good.
    if (!_isoCodeSettled && app != nullptr) {
        _isoCodeSettled = true;
        std::string platformCode = app->GetBackend().LanguageCode();
        if (!platformCode.empty()) {
            _currentIsoCode = std::move(platformCode);
        }
    }
    return _currentIsoCode;
}

void DefaultInternationalizationServiceSO::SetCurrentIsoCode(std::string isoCode)
{
    // Settling here keeps a later CurrentIsoCode from replacing the chosen code with the
    // platform's, even when this is called before any lookup.
    _isoCodeSettled = true;
    _currentIsoCode = std::move(isoCode);
}

bool DefaultInternationalizationServiceSO::TryTranslateString(const std::string& key, std::string& translatedString)
{
    const std::string& isoCode = CurrentIsoCode();
    // If two sets share a key, the first with only "en" and the second with "de", a lookup for
    // "de" gets nullptr from the first and the text from the second.
    for (const TranslationSet& set : _translationSets) {
        if (const std::string* translation = FindIn(set, key, isoCode)) {
            translatedString = *translation;
            return true;
        }
    }
    translatedString.clear();
    return false;
}

const std::string* DefaultInternationalizationServiceSO::FindIn(const TranslationSet& set, const std::string& key,
                                                                const std::string& isoCode)
{
    StringValueSO* setKey = set.Key.Get();
    if (setKey == nullptr || setKey->GetValue() != key) {
        return nullptr;
    }
    for (const TranslationKeyPair& pair : set.AsSpan()) {
        StringValueSO* pairCode = pair.IsoCode.Get();
        if (pairCode != nullptr && pairCode->GetValue() == isoCode) {
            // Points into the table, so it holds only while the sets are unchanged;
            // TryTranslateString copies the text at once.
            return &pair.Value;
        }
    }
    return nullptr;
}

void DefaultInternationalizationServiceSO::OnLoaded()
{
    // Incomplete entries stay in the table, where the null checks in FindIn pass over them.
    for (std::size_t i = 0; i < _translationSets.size(); ++i) {
        const TranslationSet& set = _translationSets[i];
        const std::string where = RequiredAsset::Describe(*this) + ": _translationSets[" + std::to_string(i) + "]";
        if (set.Key.Get() == nullptr) {
            Engine::DebugLog::LogWarning(where + " has no Key; it never translates anything");
        }
        for (std::size_t j = 0; j < set.TranslationKeyPairs.size(); ++j) {
            if (set.TranslationKeyPairs[j].IsoCode.Get() == nullptr) {
                Engine::DebugLog::LogWarning(where + ".TranslationKeyPairs[" + std::to_string(j) +
                                             "] has no IsoCode; it is never used");
            }
        }
    }
}

void DefaultInternationalizationServiceSO::Register(Engine::TypeRegistry& registry)
{
    InternationalizationServiceSO::Register(registry);
    // The pair goes in before the set that lists it, and both before the service whose
    // _translationSets is made of them.
    TranslationKeyPair::Register(registry);
    TranslationSet::Register(registry);
    registry.RegisterObject<DefaultInternationalizationServiceSO, InternationalizationServiceSO>(
            "DefaultInternationalizationServiceSO")
        .Field("_currentIsoCode", &DefaultInternationalizationServiceSO::_currentIsoCode)
        .Field("_translationSets", &DefaultInternationalizationServiceSO::_translationSets)
        .Field("_currentLanguage", &DefaultInternationalizationServiceSO::_currentLanguage)
        .Method("CurrentIsoCode", &DefaultInternationalizationServiceSO::CurrentIsoCode)
        .Method("SetCurrentIsoCode", &DefaultInternationalizationServiceSO::SetCurrentIsoCode);
}

} // namespace Tarnwick::Framework
