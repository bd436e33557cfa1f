/*
 * Checks how a language code is taken from a locale name, from environment variables and from the
 * headless backend. An empty string stands for "no language" throughout. The environment is read
 * through a lookup function, so the tests pass a map and don't touch the variables of the process.
 */
#include "engine/platform/PlatformLanguage.h"

#include "engine/platform/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Tarnwick::Engine {
namespace {

TEST(PlatformLanguageTest, ALocaleOrTagGivesItsLanguage)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language is what comes before the first "_", "-", "." or "@", in lower case: "FR_ca"
    // gives "fr". Two and three letters pass, "deutsch" is too long and "d1" has a digit. In UTF-8
    // "é" takes two bytes, so checking the length alone would let it through.
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt-BR", "pt"},   {"en", "en"},     {"FR_ca", "fr"},  {"fil_PH", "fil"},
        {"sr@latin", "sr"},    {"ja.eucJP", "ja"}, {"C", ""},        {"C.UTF-8", ""},  {"POSIX", ""},
        {"", ""},              {"deutsch", ""},    {"d1_DE", ""},    {"_DE", ""},      {"é_FR", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformLanguage::FromLocale(c.locale), c.language) << "locale \"" << c.locale << "\"";
    }
}

TEST(PlatformLanguageTest, TheEnvironmentIsReadAsGettextReadsIt)
{
    using Environment = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        Environment environment;
        const char* language;
    };
    // LC_ALL, LC_MESSAGES and LANG are tried in this order, and the first that isn't empty
    // decides. LANGUAGE can then override it, unless that locale is C or missing. Its list is
    // split at colons: ":C:pt_BR:en" passes over the empty entry and C, then gives "pt".
    const Case cases[] = {
        {"nothing set", {}, ""},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"LC_MESSAGES before LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {"LC_ALL before both", {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}, "it"},
        {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "nl_NL"}}, "nl"},
        {"LANGUAGE before the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:en"}}, "sv"},
        {"LANGUAGE entries without a language are passed over", {{"LANG", "de_DE"}, {"LANGUAGE", ":C:pt_BR:en"}}, "pt"},
        {"a LANGUAGE list without a language leaves the locale's", {{"LANG", "de_DE"}, {"LANGUAGE", "::"}}, "de"},
        {"the C locale names none and LANGUAGE is ignored", {{"LC_ALL", "C"}, {"LANG", "de_DE"}, {"LANGUAGE", "sv"}}, ""},
        {"LANGUAGE without a locale is ignored", {{"LANGUAGE", "sv"}}, ""},
    };
    for (const Case& c : cases) {
        const Environment& environment = c.environment;
        const std::string language = PlatformLanguage::FromEnvironment([&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            // Null for an unset name, as getenv gives, keeps unset apart from empty. The pointer
            // stays valid because the map outlives the call.
            return found == environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(language, c.language) << c.what;
    }
}

TEST(PlatformLanguageTest, TheHeadlessPlatformTellsTheLanguageItIsGiven)
{
    HeadlessBackend backend;
    EXPECT_EQ(backend.LanguageCode(), "");
    backend.SetLanguageCode("de");
    EXPECT_EQ(backend.LanguageCode(), "de");
}

} // namespace
} // namespace Tarnwick::Engine
