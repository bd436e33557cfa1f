/*
 * Checks the table that turns a key and a language code into a text, and the proxy that stands in
 * front of such a table. A lookup walks the sets for the key and takes the first pair whose code
 * matches the current one. That code comes from code, the platform or the content, in this order
 * of precedence, so some tests start an application to provide a platform language. The proxy
 * passes its calls to a production service that it binds on first use.
 */
#include "framework/i18n/DefaultInternationalizationServiceSO.h"
#include "framework/i18n/InternationalizationProxyServiceSO.h"

#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.TranslationSet.h"
#include "framework/i18n/InternationalizationData.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "InternationalizationTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

using TranslationServiceTest = InternationalizationTest;

TEST_F(TranslationServiceTest, AKeyIsAnsweredByTheFirstPairOfTheCurrentLanguage)
{
    struct Case {
        const char* isoCode;
        const char* key;
        bool found;
        const char* text;
    };
    // The table holds two sets for "quit": English is answered from the first, German from the
    // second. French has no pairs, so it is a miss even for a known key.
    const Case cases[] = {
        {"de", "play", true, "Spielen"},
        {"en", "play", true, "Play"},
        {"fr", "play", false, ""},
        {"en", "quit", true, "Quit"},
        {"de", "quit", true, "Beenden"}, // the first set has no "de": the second answers, its first pair wins
        {"de", "stop", false, ""},
        {"DE", "play", false, ""}, // codes and keys compare exactly
        {"de", "Play", false, ""},
    };
    auto& service = Load<DefaultInternationalizationServiceSO>("services/Translations.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isoCode) + " " + c.key);
        service.SetCurrentIsoCode(c.isoCode);
        // The old content makes sure a miss clears the output instead of leaving the previous text
        // in it.
        std::string translated = "left over";
        EXPECT_EQ(service.TryTranslateString(c.key, translated), c.found);
        EXPECT_EQ(translated, c.text);
    }
}

TEST_F(TranslationServiceTest, AnEmptyTableTranslatesNothingAndReportsEnglish)
{
    // The reported language is a field apart from the code used for lookups: the code is "de"
    // here, yet the language reads "en".
    folder.Write("services/Empty.json", R"({"$type": "DefaultInternationalizationServiceSO", "_currentIsoCode": "de"})");
    auto& service = Load<DefaultInternationalizationServiceSO>("services/Empty.json");
    std::string translated = "left over";
    EXPECT_FALSE(service.TryTranslateString("play", translated));
    EXPECT_EQ(translated, "");
    EXPECT_EQ(service.GetCurrentLanguage(), "en");
}

TEST_F(TranslationServiceTest, SetsAndPairsWithoutTheirReferencesAreReportedAtLoadAndPassedOver)
{
    // The first set has no key, and the second starts with a pair that has no code. The lookup
    // must step over both gaps to reach "Spielen".
    folder.Write("services/Gaps.json", R"({"$type": "DefaultInternationalizationServiceSO", "_currentIsoCode": "de",
        "_translationSets": [{"TranslationKeyPairs": [)" + Pair("De", "Nichts") + R"(]},
        {"Key": {"$ref": "keys/Play.json"}, "TranslationKeyPairs": [{"Value": "Ohne"}, )" + Pair("De", "Spielen") + "]}]}");
    // The capture has to start before the load, since that is when the gaps are reported.
    LogCapture log;
    auto& service = Load<DefaultInternationalizationServiceSO>("services/Gaps.json");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_translationSets[0] has no Key"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_translationSets[1].TranslationKeyPairs[0] has no IsoCode"));

    std::string translated;
    EXPECT_TRUE(service.TryTranslateString("play", translated));
    EXPECT_EQ(translated, "Spielen");
    // Passing over a set does not remove it: the one without a key is still first in the table,
    // with its single pair.
    EXPECT_EQ(service.GetTranslationSets()[0].AsSpan().size(), 1u);
}

TEST_F(TranslationServiceTest, TheCurrentCodeIsThePlatformsLanguageWhenItTellsOne)
{
    struct Case {
        const char* platform;
        const char* setInCode;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "", "en"},   // the platform's language wins over the content's "de"
        {"", "", "de"},     // a platform that tells none leaves the content's code
        {"fr", "en", "en"}, // a code set in code wins over both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        Engine::HeadlessBackend backend;
        // The language is set before the application starts and before the service is first asked
        // for its code.
        backend.SetLanguageCode(c.platform);
        Engine::Application app(backend, folder.Path());
        auto& service = *app.Assets().Load<DefaultInternationalizationServiceSO>("services/Translations.json");
        // An empty entry means that no code is set, so the platform or the content decides.
        if (*c.setInCode != '\0') {
            service.SetCurrentIsoCode(c.setInCode);
        }
        EXPECT_EQ(service.CurrentIsoCode(), c.expected);

        // Taken once: the platform changing its mind later changes nothing in this run.
        backend.SetLanguageCode("sv");
        EXPECT_EQ(service.CurrentIsoCode(), c.expected);
    }
}

TEST_F(TranslationServiceTest, WithoutARunningGameTheContentsCodeStandsUntilOneRuns)
{
    auto& service = Load<DefaultInternationalizationServiceSO>("services/Translations.json");
    // This service comes from the fixture's own database and is asked while no application runs,
    // so the content's "de" answers.
    EXPECT_EQ(service.CurrentIsoCode(), "de");

    Engine::HeadlessBackend backend;
    backend.SetLanguageCode("en");
    Engine::Application app(backend, folder.Path());
    std::string translated;
    // The earlier answer was not final. Once an application runs, the same object takes the
    // platform's "en", and the lookup yields "Play" instead of "Spielen".
    EXPECT_TRUE(service.TryTranslateString("play", translated));
    EXPECT_EQ(translated, "Play");
}

TEST_F(TranslationServiceTest, TheProxyForwardsToItsProductionServiceBoundAtFirstUse)
{
    // This service differs from the production one in both answers, "Play" against "Spielen" and
    // "en-GB" against "en", so a call that went to the wrong service would show.
    folder.Write("services/English.json", R"({"$type": "DefaultInternationalizationServiceSO", "_currentIsoCode": "en",
        "_currentLanguage": "en-GB", "_translationSets": [{"Key": {"$ref": "keys/Play.json"}, "TranslationKeyPairs": [)" +
                                              Pair("En", "Play") + "]}]}");
    folder.Write("services/Proxy.json", R"({"$type": "InternationalizationProxyServiceSO",
        "_editorService": {"$ref": "services/English.json"}, "_productionService": {"$ref": "services/Translations.json"}})");
    auto& proxy = Load<InternationalizationProxyServiceSO>("services/Proxy.json");
    std::string translated;
    EXPECT_TRUE(proxy.TryTranslateString("play", translated));
    EXPECT_EQ(translated, "Spielen");
    EXPECT_EQ(proxy.GetCurrentLanguage(), "en");

    // The field now points to the English table, but the proxy was bound by the calls above and
    // goes on answering from the German one.
    SetField(proxy, "_productionService", Engine::Ref<InternationalizationServiceSO>(
                                              &Load<DefaultInternationalizationServiceSO>("services/English.json")));
    EXPECT_TRUE(proxy.TryTranslateString("play", translated));
    EXPECT_EQ(translated, "Spielen") << "the service bound at the first use is kept";
}

TEST_F(TranslationServiceTest, AProxyWithoutAServiceOrLeadingBackToItselfFails)
{
    folder.Write("services/Unset.json", R"({"$type": "InternationalizationProxyServiceSO"})");
    // The proxy names itself as its production service. Forwarding would call itself without end,
    // so it has to throw instead.
    folder.Write("services/Loop.json", R"({"$type": "InternationalizationProxyServiceSO",
        "_productionService": {"$ref": "services/Loop.json"}})");
    std::string translated;
    for (const char* path : {"services/Unset.json", "services/Loop.json"}) {
        SCOPED_TRACE(path);
        auto& proxy = Load<InternationalizationProxyServiceSO>(path);
        EXPECT_THROW(proxy.TryTranslateString("play", translated), std::logic_error);
        // Both calls are checked because each has to find the service for itself; the failed first
        // call must not leave a usable binding behind.
        EXPECT_THROW(proxy.GetCurrentLanguage(), std::logic_error);
    }
}

TEST(InternationalizationDataTest, HoldsItsCode)
{
    EXPECT_EQ(InternationalizationData("pt").IsoCode, "pt");
    EXPECT_EQ(InternationalizationData().IsoCode, "");
}

} // namespace
} // namespace Tarnwick::Framework
