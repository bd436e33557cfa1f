/*
 * Checks how a translatable text picks between its source text and a translation. Reading the
 * value asks the translation service for the key in the current language; a found translation is
 * kept by the text and copied to a second string value, while a miss falls back to the source. The
 * tests change the language, the source or the key between reads, so the order of reads and
 * changes decides the result.
 */
#include "framework/i18n/StringInternationalizableValueSO.h"

#include "framework/i18n/DefaultInternationalizationServiceSO.h"
#include "framework/valuestate/StringValueSO.h"
#include "InternationalizationTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework {
namespace {

// The translatable text "texts/Play.json" ("Play!", key "play", copied into "values/Shown.json")
// over the translation table.
class TranslatableTextTest : public InternationalizationTest {
protected:
    void SetUp() override
    {
        InternationalizationTest::SetUp();
        WriteText("values/Shown.json", "nothing yet");
        WriteTranslatable("texts/Play.json", "Play!",
                          R"("_internationalizationKey": )" + RefTo("keys/Play.json") +
                              R"(, "_internationalizationService": )" + RefTo("services/Translations.json") +
                              R"(, "_stringValueCopy": )" + RefTo("values/Shown.json"));
    }

    StringInternationalizableValueSO& Text() { return Load<StringInternationalizableValueSO>("texts/Play.json"); }
    DefaultInternationalizationServiceSO& Service()
    {
        return Load<DefaultInternationalizationServiceSO>("services/Translations.json");
    }
    // This reads the copy without touching the text, so it shows what earlier reads of the text
    // have written there.
    std::string Shown() { return Load<StringValueSO>("values/Shown.json").GetValue(); }
};

TEST_F(TranslatableTextTest, ReadsTheTranslationOfTheCurrentLanguageAndCopiesIt)
{
    EXPECT_EQ(Text().GetValue(), "Spielen");
    EXPECT_EQ(Text().Get(), "Spielen");
    EXPECT_TRUE(Text().IsLocalized());
    EXPECT_EQ(Text().OriginalValue(), "Play!");
    EXPECT_EQ(Shown(), "Spielen");
}

TEST_F(TranslatableTextTest, AFoundTranslationStaysAfterTheLanguageChanges)
{
    EXPECT_EQ(Text().GetValue(), "Spielen");
    // The translation was found by the read above, so the switch comes too late: "Play" from the
    // table is not looked up any more.
    Service().SetCurrentIsoCode("en");
    EXPECT_EQ(Text().GetValue(), "Spielen");
    EXPECT_EQ(Shown(), "Spielen");
}

TEST_F(TranslatableTextTest, WithoutATranslationItShowsTheSourceTextAndAsksAgain)
{
    Service().SetCurrentIsoCode("fr");
    EXPECT_EQ(Text().GetValue(), "Play!");
    EXPECT_FALSE(Text().IsLocalized());
    // The fallback is not copied; the second value changes only when a translation is found.
    EXPECT_EQ(Shown(), "nothing yet");

    Service().SetCurrentIsoCode("en");
    EXPECT_EQ(Text().GetValue(), "Play");
    EXPECT_EQ(Shown(), "Play");
}

TEST_F(TranslatableTextTest, WithoutAServiceOrAKeyItAlwaysShowsItsSourceText)
{
    struct Case {
        const char* what;
        std::string members;
    };
    const Case cases[] = {
        {"no service", R"("_internationalizationKey": )" + RefTo("keys/Play.json")},
        {"no key", R"("_internationalizationService": )" + RefTo("services/Translations.json")},
        {"neither", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case name gives each text its own file, so no case gets the asset loaded by an
        // earlier one.
        const std::string path = std::string("texts/") + c.what + ".json";
        WriteTranslatable(path, "Play!", c.members);
        auto& text = Load<StringInternationalizableValueSO>(path);
        EXPECT_EQ(text.GetValue(), "Play!");
        text.SetValue("Go!");
        EXPECT_EQ(text.GetValue(), "Go!");
        EXPECT_FALSE(text.IsLocalized());
    }
}

TEST_F(TranslatableTextTest, WritingTheValueSetsTheSourceTextAndKeepsAFoundTranslation)
{
    // The table has no "fr" entries, so the text stays untranslated and the new source shows at
    // once.
    Service().SetCurrentIsoCode("fr");
    Text().SetValue("Start!");
    EXPECT_EQ(Text().GetValue(), "Start!");

    Service().SetCurrentIsoCode("de");
    EXPECT_EQ(Text().GetValue(), "Spielen");
    // "Spielen" is already kept by now. Writing changes the source behind it, which OriginalValue
    // still reveals.
    Text().Set("Begin!");
    EXPECT_EQ(Text().GetValue(), "Spielen");
    EXPECT_EQ(Text().OriginalValue(), "Begin!");
}

TEST_F(TranslatableTextTest, CodeCanPointItElsewhere)
{
    auto& text = Text();
    // The key is replaced before the first read. After a read the text would hold on to "Spielen"
    // and the new key would have no effect.
    text.SetInternationalizationKey(Engine::Ref<StringValueSO>(&Load<StringValueSO>("keys/Quit.json")));
    EXPECT_EQ(text.InternationalizationKey().Get(), &Load<StringValueSO>("keys/Quit.json"));
    // Without a target the translation is still found but copied nowhere, so the old value keeps
    // its initial text.
    text.SetStringValueCopy(nullptr);
    EXPECT_EQ(text.GetValue(), "Beenden");
    EXPECT_EQ(Shown(), "nothing yet");
}

} // namespace
} // namespace Tarnwick::Framework
