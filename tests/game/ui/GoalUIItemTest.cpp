/*
 * Tests GoalUIItem, the counter for one goal whose icons fly from the board to the item. A test
 * calls Setup with a goal, SetCurrent with a result, and then Advance to move the tween clock.
 * Each board position in the result sends out one icon from a pool, and the counter and callbacks
 * wait until the icons have landed; with no positions, or no means to fly, they follow at once.
 * The fixture's log records the callbacks in order, and its error capture holds the reported
 * faults.
 */
#include "GoalItemTestScene.h"

#include "engine/log/LogLevel.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "game/goals/GoalEvaluationState.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {
namespace {

// Board points on the plane y = 0. The fixture's camera looks straight down from above blockC, and
// blockA and blockB lie on opposite sides of it, so the three project to different screen points.
const glm::vec3 blockA(1.0f, 0.0f, 3.0f);
const glm::vec3 blockB(3.0f, 0.0f, 1.0f);
const glm::vec3 blockC(2.0f, 0.0f, 2.0f);

using GoalUIItemTest = GoalItemTestScene;

TEST_F(GoalUIItemTest, SetupShowsTheGoalWithNoProgressAndHidesTheFlyingIconTemplate)
{
    GoalUIItem& item = NewItem();
    item.Setup(NewBlockGoal(12));

    EXPECT_EQ(TextOf(item), "0/12");
    EXPECT_EQ(item.GetIcon()->GetSprite(), icon);
    EXPECT_EQ(item.GetActiveParticle()->GetSprite(), icon);
    EXPECT_FALSE(item.GetActiveParticle()->GetSceneObject().IsActiveSelf());
    EXPECT_NE(item.GetPool(), nullptr);
    EXPECT_EQ(item.GetCamera().Get(), camera) << "the main camera stands in for a camera not set";
}

// A result with positions keeps the counter as it was until every icon has arrived, then shows
// the result and calls back once; a match goal's result (no positions) shows at once.
struct ResultCase {
    // Becomes part of the test name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // Result narrows this and the next value to eight unsigned bits, so cases must stay within 0
    // to 255.
    int initial;
    int result;
    int target;
    // One icon flies per entry; an empty list means the counter changes without a flight.
    std::vector<glm::vec3> positions;
    // The expected log, in order: "update" comes before "completed".
    std::vector<std::string> callbacks;
};

class GoalUIItemResultTest : public GoalItemTestScene, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(GoalUIItemResultTest, CounterChangesWhenTheLastIconArrives)
{
    const ResultCase& test = GetParam();
    GoalUIItem& item = NewItem();
    std::shared_ptr<Goal> goal = NewBlockGoal(test.target);
    item.Setup(goal);
    // Read after Setup, so this is "0/12" even where the result starts from 3: the initial value
    // is not shown while icons fly.
    const std::string before = TextOf(item);
    // The count is not capped at the target, so the second case expects "13/12".
    const std::string after = std::to_string(test.result) + "/" + std::to_string(test.target);

    item.SetCurrent(Result(goal, test.initial, test.result, test.positions));

    if (test.positions.empty()) {
        EXPECT_EQ(TextOf(item), after);
        EXPECT_EQ(log, test.callbacks);
        return;
    }
    // The flight is 0.05 + 2 * 0.1 = 0.25 s. This stops at 0.24 s and the next step reaches 0.26
    // s, so the change must fall between the two. Even three icons are home by then, so the start
    // delay is not added up per icon.
    Advance(flight - 0.01f);
    EXPECT_EQ(TextOf(item), before) << "an icon is still on its way";
    EXPECT_TRUE(log.empty());
    Advance(0.02f);
    EXPECT_EQ(TextOf(item), after);
    EXPECT_EQ(log, test.callbacks);
    Advance(flight);
    EXPECT_EQ(log, test.callbacks) << "one update per result";
}

// A goal counts as completed when the result reaches or passes the target: 13 of 12 and 2 of 2 log
// "completed", while 5 of 12 and 1 of 2 do not.
INSTANTIATE_TEST_SUITE_P(
    Results, GoalUIItemResultTest,
    ::testing::Values(ResultCase{"TwoIconsBelowTheTarget", 3, 5, 12, {blockA, blockB}, {"update"}},
                      ResultCase{"ThreeIconsPastTheTarget", 10, 13, 12, {blockA, blockB, blockC}, {"update", "completed"}},
                      ResultCase{"NoPositionsBelowTheTarget", 0, 1, 2, {}, {"update"}},
                      ResultCase{"NoPositionsReachingTheTarget", 1, 2, 2, {}, {"update", "completed"}}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(GoalUIItemTest, IconsStartOnTheBoardPositionsOnScreenAndLandOnTheItem)
{
    GoalUIItem& item = NewItem();
    std::shared_ptr<Goal> goal = NewBlockGoal(12);
    item.Setup(goal);

    item.SetCurrent(Result(goal, 0, 2, {blockA, blockB}));

    // These pointers are used again after the landing, which works because a landed icon is hidden
    // and kept in the pool, not destroyed.
    const std::vector<Engine::SceneObject*> icons = FlyingIcons(item);
    ASSERT_EQ(icons.size(), 2u);
    const glm::vec3 expected[] = {camera->WorldToScreenPoint(blockA), camera->WorldToScreenPoint(blockB)};
    for (std::size_t index = 0; index < icons.size(); ++index) {
        EXPECT_TRUE(icons[index]->IsActiveSelf());
        EXPECT_EQ(icons[index]->GetTransform().GetLocalScale(), glm::vec3(0.0f)) << "the icon grows from nothing";
        const glm::vec2 at = PivotPoint(*icons[index]);
        EXPECT_NEAR(at.x, expected[index].x, 1e-3f) << index;
        EXPECT_NEAR(at.y, expected[index].y, 1e-3f) << index;
    }

    // This is 0.151 s, just 1% into the second phase, in which the icon flies and shrinks. With
    // linear curves its scale is then near 0.99, hence the wide tolerance.
    Advance(startDelay + duration + 0.001f);
    EXPECT_NEAR(icons[0]->GetTransform().GetLocalScale().x, 1.0f, 0.05f) << "full size before it flies";
    Advance(flight);
    for (Engine::SceneObject* flown : icons) {
        // The flying icon is anchored on the centre of the item's icon, so an offset of zero means
        // it has arrived there.
        EXPECT_EQ(flown->GetComponent<Engine::UiRect>()->GetAnchoredPosition(), glm::vec2(0.0f));
        EXPECT_EQ(flown->GetTransform().GetLocalScale(), glm::vec3(0.0f));
        EXPECT_FALSE(flown->IsActiveSelf()) << "back in the pool, hidden";
    }
    EXPECT_EQ(item.GetPool()->CountInactive(), 2u);
}

TEST_F(GoalUIItemTest, ASecondResultReusesTheIconsOfTheFirst)
{
    GoalUIItem& item = NewItem();
    std::shared_ptr<Goal> goal = NewBlockGoal(12);
    item.Setup(goal);
    item.SetCurrent(Result(goal, 0, 2, {blockA, blockB}));
    // The first icons must have landed before the second result, or the pool would have none to
    // give back and would make new ones.
    Advance(flight + 0.01f);

    item.SetCurrent(Result(goal, 2, 4, {blockC, blockA}));

    EXPECT_EQ(FlyingIcons(item).size(), 2u);
    EXPECT_EQ(item.GetPool()->CountAll(), 2u);
    EXPECT_EQ(item.GetPool()->CountActive(), 2u);
    const glm::vec3 expected = camera->WorldToScreenPoint(blockC);
    bool placedAtC = false;
    // Searches for an icon at blockC instead of indexing, so the test does not rely on the order
    // in which the pool hands icons out.
    for (Engine::SceneObject* reused : FlyingIcons(item)) {
        placedAtC = placedAtC || glm::length(PivotPoint(*reused) - glm::vec2(expected)) < 1e-3f;
    }
    EXPECT_TRUE(placedAtC) << "a reused icon starts from its new position";
    Advance(flight + 0.01f);
    EXPECT_EQ(TextOf(item), "4/12");
}

TEST_F(GoalUIItemTest, AColourGoalTintsTheIconAndEveryFlyingIcon)
{
    const glm::vec4 blue(0.0f, 0.45f, 0.7f, 1.0f);
    GoalUIItem& item = NewItem();
    auto goal = std::make_shared<ColorBlockGoal>(NewColor("Blue", blue), icon, 5);

    item.Setup(goal);
    item.SetCurrent(Result(goal, 0, 1, {blockA}));

    EXPECT_EQ(item.GetIcon()->GetColor(), blue);
    EXPECT_EQ(item.GetActiveParticle()->GetColor(), blue);
    ASSERT_EQ(FlyingIcons(item).size(), 1u);
    EXPECT_EQ(FlyingIcons(item)[0]->GetComponent<Engine::Image>()->GetColor(), blue);
}

TEST_F(GoalUIItemTest, AReusedIconTakesTheLookOfTheGoalSetUpSince)
{
    const glm::vec4 yellow(0.94f, 0.89f, 0.26f, 1.0f);
    GoalUIItem& item = NewItem();
    std::shared_ptr<Goal> plain = NewBlockGoal(5);
    item.Setup(plain);
    item.SetCurrent(Result(plain, 0, 1, {blockA}));
    // Lets the plain icon return to the pool still wearing its old sprite and white colour.
    Advance(flight + 0.01f);

    const Engine::Ref<Engine::Sprite> other = NewSprite("colour icon");
    auto colored = std::make_shared<ColorBlockGoal>(NewColor("Yellow", yellow), other, 5);
    item.Setup(colored);
    item.SetCurrent(Result(colored, 0, 1, {blockB}));

    // A single icon shows that the old one was reused, so the look checked below was applied on
    // reuse and not when the icon was made.
    ASSERT_EQ(FlyingIcons(item).size(), 1u);
    const Engine::Image& image = *FlyingIcons(item)[0]->GetComponent<Engine::Image>();
    EXPECT_EQ(image.GetColor(), yellow);
    EXPECT_EQ(image.GetSprite(), other);
}

TEST_F(GoalUIItemTest, OtherGoalsLeaveTheImagesWhite)
{
    GoalUIItem& item = NewItem();
    // Starts from a colour that is not white, so the check fails if Setup leaves the tint alone.
    item.GetIcon()->SetColor(glm::vec4(0.2f));

    item.Setup(std::make_shared<MatchGoal>(icon, 3));

    EXPECT_EQ(item.GetIcon()->GetColor(), glm::vec4(1.0f));
    EXPECT_EQ(item.GetActiveParticle()->GetColor(), glm::vec4(1.0f));
}

TEST_F(GoalUIItemTest, TheStateOverloadShowsCurrentOverTarget)
{
    GoalUIItem& item = NewItem();

    // No Setup comes before this: the state carries its own target, so the text does not depend on
    // a goal.
    item.SetCurrent(GoalEvaluationState(7, 7));

    EXPECT_EQ(TextOf(item), "7/7");
    EXPECT_EQ(log, (std::vector<std::string>{"update", "completed"}));
}

// Without a way to fly, a result with positions still reaches the counter, at once, and the fault
// is reported.
TEST_F(GoalUIItemTest, WithoutAFlyingIconTemplateTheCounterUpdatesAtOnce)
{
    // NewItem copies its template at once, so the field is cleared here on a template built by
    // hand before it is copied.
    Engine::SceneObject& original = BuildItemTemplate();
    original.GetComponent<GoalUIItem>()->SetActiveParticle({});
    GoalUIItem& item = *scene.Instantiate(original, &canvas->GetTransform()).GetComponent<GoalUIItem>();
    item.SetTweenManager(&tweens);
    std::shared_ptr<Goal> goal = NewBlockGoal(12);
    item.Setup(goal);

    item.SetCurrent(Result(goal, 3, 5, {blockA, blockB}));

    EXPECT_EQ(item.GetPool(), nullptr);
    EXPECT_EQ(TextOf(item), "5/12");
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "_activeParticle"));
}

TEST_F(GoalUIItemTest, WithoutACameraTheCounterUpdatesAtOnce)
{
    // Done before NewItem and Setup, since after Setup the item would already hold the main
    // camera. The camera is also disabled, so that neither a main nor an enabled camera is left.
    camera->SetMain(false);
    camera->SetEnabled(false);
    GoalUIItem& item = NewItem();
    std::shared_ptr<Goal> goal = NewBlockGoal(12);
    item.Setup(goal);

    item.SetCurrent(Result(goal, 3, 5, {blockA}));

    EXPECT_EQ(TextOf(item), "5/12");
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "camera"));
    EXPECT_TRUE(FlyingIcons(item).empty());
}

TEST_F(GoalUIItemTest, BadTimesCountAsZeroAndAreReported)
{
    GoalUIItem& item = NewItem();
    GoalUIItem::Animation animation = item.GetParticleAnimation();
    // NaN compares false with everything, so a plain test for a negative duration would let it
    // through.
    animation.Duration = std::numeric_limits<float>::quiet_NaN();
    animation.StartDelay = -1.0f;
    item.SetParticleAnimation(animation);
    std::shared_ptr<Goal> goal = NewBlockGoal(12);
    item.Setup(goal);

    item.SetCurrent(Result(goal, 0, 1, {blockA}));
    // With both times taken as zero the flight lasts 0 + 2 * 0 = 0 s, so the smallest tick is
    // enough to land the icon.
    Advance(0.001f);

    EXPECT_EQ(TextOf(item), "1/12");
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "_particleAnimation.Duration"));
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "_particleAnimation.StartDelay"));
}

TEST_F(GoalUIItemTest, AResultWithoutAGoalUsesTheTargetOfTheGoalSetUp)
{
    GoalUIItem& item = NewItem();
    item.Setup(NewBlockGoal(9));

    // The result has no goal to give a target, so the 9 must come from the goal passed to Setup.
    item.SetCurrent(Result(nullptr, 0, 4));

    EXPECT_EQ(TextOf(item), "4/9");
}

TEST_F(GoalUIItemTest, AnItemDestroyedMidFlightStopsWithoutCallingBack)
{
    GoalUIItem& item = NewItem();
    std::shared_ptr<Goal> goal = NewBlockGoal(12);
    item.Setup(goal);
    item.SetCurrent(Result(goal, 0, 2, {blockA, blockB}));
    Advance(startDelay);

    // The item reference dangles from here on, so the checks use just the fixture's log and tween
    // manager.
    scene.DestroyImmediate(item.GetSceneObject());
    Advance(flight);

    EXPECT_TRUE(log.empty());
    // Tweens left running would go on to work on destroyed icons, so they must end with the item.
    EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

// With no tween manager of its own the item plays on the running application's frames.
TEST_F(GoalUIItemTest, FlightsPlayOnTheApplicationsFrames)
{
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    Engine::Application app(backend, folder.Path());
    GoalUIItem& item = NewItem();
    // Undoes the manager that NewItem set; otherwise the item would wait for Advance and the
    // application's frames would not move it.
    item.SetTweenManager(nullptr);
    std::shared_ptr<Goal> goal = NewBlockGoal(12);
    item.Setup(goal);

    item.SetCurrent(Result(goal, 3, 5, {blockA, blockB}));
    app.RunFrames(5); // 5/60 s, within the flight
    EXPECT_EQ(TextOf(item), "0/12");
    // Now 25 frames in all, 25/60 = 0.42 s, well past the 0.25 s flight.
    app.RunFrames(20);

    EXPECT_EQ(TextOf(item), "5/12");
    EXPECT_EQ(log, std::vector<std::string>{"update"});
}

} // namespace
} // namespace Tarnwick::Game::Testing
