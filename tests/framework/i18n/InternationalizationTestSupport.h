#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Ref.h"
#include "framework/i18n/InternationalizationTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework {

// Content in a temporary folder: the keys "play" and "quit" (keys/Play.json, keys/Quit.json), the
// language codes (codes/En.json, codes/De.json, codes/Fr.json) and the translation table
// services/Translations.json with the current code "de":
//
//     play: en "Play", de "Spielen"
//     quit: en "Quit"
//     quit: de "Beenden", de "Verlassen"
class InternationalizationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterInternationalizationTypes(); }

    void SetUp() override
    {
        WriteText("keys/Play.json", "play");
        WriteText("keys/Quit.json", "quit");
        WriteText("codes/En.json", "en");
        WriteText("codes/De.json", "de");
        WriteText("codes/Fr.json", "fr");
        folder.Write("services/Translations.json", R"({"$type": "DefaultInternationalizationServiceSO",
            "_currentIsoCode": "de", "_translationSets": [
            {"Key": {"$ref": "keys/Play.json"}, "TranslationKeyPairs": [)" +
                                                       Pair("En", "Play") + ", " + Pair("De", "Spielen") + R"(]},
            {"Key": {"$ref": "keys/Quit.json"}, "TranslationKeyPairs": [)" +
                                                       Pair("En", "Quit") + R"(]},
            {"Key": {"$ref": "keys/Quit.json"}, "TranslationKeyPairs": [)" +
                                                       Pair("De", "Beenden") + ", " + Pair("De", "Verlassen") + "]}]}");
    }

    void WriteText(const std::string& path, const std::string& text)
    {
        folder.Write(path, R"({"$type": "StringValueSO", "data": ")" + text + R"("})");
    }

    static std::string Pair(const std::string& code, const std::string& text)
    {
        return R"({"IsoCode": {"$ref": "codes/)" + code + R"(.json"}, "Value": ")" + text + R"("})";
    }

    // A translatable text with the source text `source`; `members` adds fields such as the key.
    void WriteTranslatable(const std::string& path, const std::string& source, const std::string& members)
    {
        folder.Write(path, R"({"$type": "StringInternationalizableValueSO", "data": ")" + source + "\"" +
                               (members.empty() ? "" : ", " + members) + "}");
    }

    static std::string RefTo(const std::string& path) { return R"({"$ref": ")" + path + R"("})"; }

    template <class T>
    T& Load(const std::string& path)
    {
        return *database.Load<T>(path);
    }

    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

} // namespace Tarnwick::Framework
