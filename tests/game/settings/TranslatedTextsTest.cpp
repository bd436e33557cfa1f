/*
 * Plays the gameplay scene under a chosen platform language and compares the texts on screen with
 * the expected translations. StartPlay has to come first, since LabelText reads the active scene
 * of whichever game is running. Buttons are found and pressed by the label they currently show, so
 * the label to ask for changes with the language. A language picked in the settings panel reaches
 * the next play through the stored values that StartPlay copies from the earlier one.
 */
#include "SettingsPlay.h"

#include "framework/events/GameEventSO.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::LabelText;
using Testing::StartPlay;

// What the gameplay screen shows for a platform language: the top bar's labels, the settings and
// restart buttons and the fail panel's title for an ending.
struct LanguageCase {
    const char* platform;
    const char* moves;
    const char* level;
    const char* settings;
    const char* restart;
    const char* outOfMoves;
};

class TranslatedTextsTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TranslatedTextsTest, TheScreenSpeaksThePlatformLanguage)
{
    const LanguageCase& language = GetParam();
    auto play = StartPlay(4, language.platform);
    EXPECT_EQ(LabelText("Moves Label"), language.moves);
    EXPECT_EQ(LabelText("Level Label"), language.level);
    EXPECT_TRUE(play->ShowsButton(language.settings)) << language.settings;
    EXPECT_TRUE(play->ShowsButton(language.restart)) << language.restart;

    // Dispatching the event directly brings up the ending without playing level 4 until its moves
    // run out; the two frames give the scene time to react before the title is read.
    Engine::Application::Current()->Assets().Load<Framework::GameEventSO>("events/LevelOutcomeOutOfMoves.json")->Dispatch();
    Engine::Application::Current()->RunFrames(2);
    const Engine::SceneObject* title = Engine::Application::Current()->Scenes().GetActiveScene()->FindObject("Level Failed Panel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetTransform().Find("Title")->GetSceneObject().GetComponent<Engine::TextLabel>()->GetText(),
              language.outOfMoves);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, TranslatedTextsTest,
    ::testing::Values(LanguageCase{"de", "ZÜGE", "Level 4", "Einstellungen", "Neustart", "Keine Züge mehr"},
                      LanguageCase{"en", "MOVES", "Level 4", "Settings", "Restart", "Out of moves"},
                      // No platform language, and one without translations: the English texts.
                      LanguageCase{"", "MOVES", "Level 4", "Settings", "Restart", "Out of moves"},
                      LanguageCase{"fr", "MOVES", "Level 4", "Settings", "Restart", "Out of moves"}));

TEST(TranslatedTextsTest, TheSettingsPanelInGermanTranslatesEveryOption)
{
    auto play = StartPlay(4, "de");
    ASSERT_EQ(play->PressButton("Einstellungen"), "");
    for (const char* label : {"Ton an", "Vibration an", "Deutsch", "Fortschritt zurücksetzen", "Schließen"}) {
        EXPECT_TRUE(play->ShowsButton(label)) << label;
    }
    EXPECT_EQ(LabelText("Language Caption"), "Sprache");
    ASSERT_EQ(play->PressButton("Ton an"), "");
    EXPECT_TRUE(play->ShowsButton("Ton aus"));
    ASSERT_EQ(play->PressButton("Fortschritt zurücksetzen"), "");
    EXPECT_EQ(LabelText("Question"), "Fortschritt zurücksetzen?");
    EXPECT_TRUE(play->ShowsButton("Zurücksetzen"));
    EXPECT_TRUE(play->ShowsButton("Abbrechen"));
}

TEST(TranslatedTextsTest, AChosenLanguageShowsAtOnceAndIsRemembered)
{
    auto first = StartPlay(4, "en");
    ASSERT_EQ(first->PressButton("Settings"), "");
    // The language button carries the name of the language in use: pressing "English" switches to
    // German and leaves the button reading "Deutsch".
    ASSERT_EQ(first->PressButton("English"), "");
    EXPECT_TRUE(first->ShowsButton("Deutsch"));
    EXPECT_TRUE(first->ShowsButton("Schließen"));
    EXPECT_EQ(LabelText("Moves Label"), "ZÜGE");
    ASSERT_EQ(first->PressButton("Schließen"), "");

    // The platform still speaks English; the choice stands.
    auto second = StartPlay(4, "en", std::move(first));
    // `first` was moved into StartPlay and is null from here on, and LabelText now reads the
    // second game. That game was given "en" as its platform language, so German can only come from
    // the stored choice.
    EXPECT_EQ(LabelText("Moves Label"), "ZÜGE");
    ASSERT_EQ(second->PressButton("Einstellungen"), "");
    ASSERT_EQ(second->PressButton("Deutsch"), "");
    EXPECT_EQ(LabelText("Moves Label"), "MOVES");
    EXPECT_TRUE(second->ShowsButton("English"));
}

} // namespace
} // namespace Tarnwick::Game
