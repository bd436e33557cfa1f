/*
 * Starts a gameplay session at a chosen stored level and checks what the player then reads: the
 * level label, the panel of each ending and the panel buttons. A test ends the level through the
 * LevelOutcomeGate or dispatches an event asset itself, lets frames run, and then looks up scene
 * objects by name. Object and TextOf are the shared lookups. Sessions are never reused between
 * cases, so an ending reached in one cannot leak into the next.
 */
#include "GameplaySession.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/conditions/PropertyTextUI.h"
#include "framework/events/GameEventSO.h"
#include "framework/tools/LabeledButton.h"
#include "game/gameplay/LevelOutcomeGate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Game {
namespace {

using Testing::GameplaySession;

// Throws instead of returning null, so a missing object fails the test with its name. The
// reference points into the session's scene and must not be kept longer than the session.
const Engine::SceneObject& Object(const GameplaySession& session, const std::string& name)
{
    const Engine::SceneObject* object = session.Scene().FindObject(name);
    if (object == nullptr) {
        throw std::logic_error("the gameplay scene has no object " + name);
    }
    return *object;
}

std::string TextOf(const GameplaySession& session, const std::string& name)
{
    return Object(session, name).GetComponent<Engine::TextLabel>()->GetText();
}

TEST(GameplayLabelsAndPanelsTest, TheLevelLabelShowsTheStoredLevelThroughAPropertyText)
{
    // The first level, one from the middle, one past the hand-made list (served by the loop), and
    // stored numbers below 1 (a damaged or hand-edited store), which read as level 1.
    for (const auto& [stored, shown] : {std::pair{1, 1}, {7, 7}, {40, 40}, {0, 1}, {-5, 1}}) {
        GameplaySession session(stored);
        const Engine::SceneObject& label = Object(session, "Level Label");
        // A label with the right words typed in by hand would pass the text check alone, so the
        // component that feeds it is checked too.
        ASSERT_NE(label.GetComponent<Framework::PropertyTextUI>(), nullptr);
        EXPECT_EQ(TextOf(session, "Level Label"), "Level " + std::to_string(shown)) << "stored " << stored;
    }
}

// An ending as the scene wires it: the gate's outcome field and the channel it raises, the panel a
// listener of that channel shows and the title it gives the panel.
struct PanelCase {
    const char* title;
    // A pointer to a getter, so that one test body can read a different event field of the gate
    // for each ending.
    Framework::EventField& (LevelOutcomeGate::*outcome)();
    const char* channel;
    const char* panel;
};

class GameplayPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(GameplayPanelTest, TheGateRaisesTheOutcomeChannelAndAListenerShowsThePanel)
{
    const PanelCase& ending = GetParam();
    GameplaySession session(3);
    const auto channel = session.app->Assets().Load<Framework::GameEventSO>(ending.channel);
    ASSERT_FALSE(channel.IsNone());
    LevelOutcomeGate& gate = *session.Find<LevelOutcomeGate>();
    // The parentheses are needed because a call binds tighter than .* does. The loaded channel is
    // turned into a reference to the base event type so both sides compare as the same type.
    EXPECT_EQ((gate.*ending.outcome)().Channel(), Engine::Ref<Framework::EventSO<>>(channel)) << ending.channel;

    // The channel alone, without the gate's lists, shows the panel.
    channel->Dispatch();
    session.app->RunFrames(1);
    const Engine::SceneObject& panel = Object(session, ending.panel);
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    // Two endings share the Level Failed Panel, so only the title tells "Out of moves" from "No
    // tile fits".
    const Engine::Transform* title = panel.GetTransform().Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetSceneObject().GetComponent<Engine::TextLabel>()->GetText(), ending.title);
    // The gate still counts the level as running, which shows that the panel came from the
    // channel's listener and not from the gate ending the level.
    EXPECT_FALSE(gate.HasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GameplayPanelTest,
    ::testing::Values(PanelCase{"Level complete", &LevelOutcomeGate::GetOnLevelCompleted,
                                "events/LevelOutcomeCompleted.json", "Level Complete Panel"},
                      PanelCase{"Out of moves", &LevelOutcomeGate::GetOnOutOfMoves, "events/LevelOutcomeOutOfMoves.json",
                                "Level Failed Panel"},
                      PanelCase{"No tile fits", &LevelOutcomeGate::GetOnNoMoreMovements,
                                "events/LevelOutcomeNoTileFits.json", "Level Failed Panel"}));

TEST(GameplayLabelsAndPanelsTest, AnOutcomeTheGateHoldsBackShowsNoPanel)
{
    GameplaySession session(3);
    LevelOutcomeGate& gate = *session.Find<LevelOutcomeGate>();
    // While a match is being swept, running out of moves is not the level's end yet.
    gate.MatchStarted();
    session.app->Assets().Load<Framework::GameEventSO>("events/OutOfMoves.json")->Dispatch();
    session.app->RunFrames(1);
    EXPECT_FALSE(Object(session, "Level Failed Panel").IsActiveInHierarchy());
    // The same panel has to appear once the match is over; otherwise the check above could pass
    // merely because the panel never shows.
    gate.MatchEnded();
    gate.OutOfMoves();
    session.app->RunFrames(1);
    EXPECT_TRUE(Object(session, "Level Failed Panel").IsActiveInHierarchy());
}

TEST(GameplayLabelsAndPanelsTest, ThePanelButtonsAreLabelledButtonsThatLoadTheStoredLevel)
{
    struct Case {
        const char* button;
        const char* label;
        void (LevelOutcomeGate::*end)();
        // Every case starts from stored level 3: completing it leads to 4, failing it leads back
        // to 3.
        int nextLevel;
    };
    const Case cases[] = {
        {"Next Level Button", "Next level", &LevelOutcomeGate::Completed, 4},
        {"Try Again Button", "Try again", &LevelOutcomeGate::OutOfMoves, 3},
    };
    for (const Case& test : cases) {
        GameplaySession session(3);
        (session.Find<LevelOutcomeGate>()->*test.end)();
        session.app->RunFrames(1);
        const Engine::SceneObject& button = Object(session, test.button);
        Framework::LabeledButton* labeled = button.GetComponent<Framework::LabeledButton>();
        ASSERT_NE(labeled, nullptr) << test.button;
        EXPECT_EQ(labeled->LabelText(), test.label);
        EXPECT_TRUE(labeled->IsInteractable());
        // The click is invoked directly and not through a touch, so whether the button is
        // interactable is checked separately above.
        button.GetComponent<Engine::Button>()->onClick.Invoke();
        session.app->RunFrames(2);
        // The label is looked up by name again; object references taken before the click are not
        // used after it.
        EXPECT_EQ(TextOf(session, "Level Label"), "Level " + std::to_string(test.nextLevel)) << test.button;
        EXPECT_TRUE(session.Reported({"\"levelStarted\"", ("\"level\":" + std::to_string(test.nextLevel)).c_str()}));
    }
}

} // namespace
} // namespace Tarnwick::Game
