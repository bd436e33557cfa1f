#pragma once

#include "framework/i18n/InternationalizationServiceSO.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The translation table, kept in the asset: sets of translations, each for one key
// (DefaultInternationalizationServiceSO.TranslationSet.h), each giving a text per language code
// (DefaultInternationalizationServiceSO.TranslationKeyPair.h).
//
//     {"$type": "DefaultInternationalizationServiceSO", "_currentIsoCode": "en",
//      "_translationSets": [{"Key": {"$ref": "texts/PlayKey.json"}, "TranslationKeyPairs": [
//          {"IsoCode": {"$ref": "languages/De.json"}, "Value": "Spielen"}]}]}
//
// A key is translated by the first pair, in array order, of a set with that key whose language
// code is the current one; a set with the key but without the current language does not end the
// search. Keys and codes compare exactly.
//
// The current code is the platform's language (Engine::PlatformBackend::LanguageCode), taken once,
// at the first use while a game runs; `_currentIsoCode` from content stands when the platform tells
// no language, and SetCurrentIsoCode overrides both. GetCurrentLanguage reports `_currentLanguage`,
// which is independent of the current code.
//
// Loading the asset warns about sets without a key and pairs without a language code, which can
// never answer.
class DefaultInternationalizationServiceSO final : public InternationalizationServiceSO {
public:
    class TranslationSet;
    class TranslationKeyPair;

    DefaultInternationalizationServiceSO();
    ~DefaultInternationalizationServiceSO() override;

    bool TryTranslateString(const std::string& key, std::string& translatedString) override;
    std::string GetCurrentLanguage() override { return _currentLanguage; }

    const std::string& CurrentIsoCode();
    void SetCurrentIsoCode(std::string isoCode);

    const std::vector<TranslationSet>& GetTranslationSets() const { return _translationSets; }

    // Registers the records "DefaultInternationalizationServiceSO.TranslationKeyPair" and
    // "DefaultInternationalizationServiceSO.TranslationSet", and the service with "_currentIsoCode",
    // "_translationSets", "_currentLanguage" and the methods "CurrentIsoCode" and "SetCurrentIsoCode".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;

private:
    // The translation of `key` for `isoCode` in one set, or nullptr.
    static const std::string* FindIn(const TranslationSet& set, const std::string& key, const std::string& isoCode);

    std::string _currentIsoCode;
    std::vector<TranslationSet> _translationSets;
    std::string _currentLanguage = "en";
    bool _isoCodeSettled = false;
};

} // namespace Tarnwick::Framework
