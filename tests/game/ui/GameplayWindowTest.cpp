/*
 * Tests GameplayWindow, which shows the remaining moves and one GoalUIItem per goal. NewWindow
 * assembles a window in the template scene, sets its serialized fields and copies it under the
 * canvas; the tests then call the copy and read its texts back through MovesOf and Counters. Goals
 * arrive through SetGoals, SetLevel or the _goalsSet field, and Evaluate passes match results on
 * to the items. Results here carry no positions, so counters change at once and no test has to
 * move the clock.
 */
#include "GoalItemTestScene.h"

#include "engine/callbacks/PersistentCallback.h"
#include "engine/log/LogLevel.h"
#include "framework/events/IntBindingEvent.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/GoalSO.h"
#include "game/level/GoalSet.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/LevelCreatedBindingEvent.h"
#include "game/turn/MatchEvaluation.h"
#include "game/turn/MatchEvaluationBindingEvent.h"
#include "game/ui/GameplayWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {
namespace {

// A level source whose description is only moves and goals.
class TestLevelSO final : public LevelPrototypeSO {
public:
    LevelPrototype GetLevelPrototype() const override
    {
        // The board is default-made and the hand sets are empty, so a window under test can take
        // nothing but moves and goals from this level.
        return LevelPrototype(BoardGridPrototype(), std::span<const HandSet>(), CreateGoals(), 0, GetMoves());
    }
};

// A goal asset making block goals, as content's BlockGoal.json does.
class TestBlockGoalSO final : public GoalSO {
public:
    std::shared_ptr<Goal> CreateGoal(int target) const override { return std::make_shared<BlockGoal>(GetIcon(), target); }
};

class GameplayWindowTest : public GoalItemTestScene {
protected:
    void SetUp() override
    {
        // Must come first: it creates the canvas that NewWindow parents to and the icon that
        // BlockGoalSet hands to its asset.
        GoalItemTestScene::SetUp();
        itemTemplate = &BuildItemTemplate();
        // A scale other than one, so that the check for scale one on the window's items fails if
        // they merely keep the scale of the template.
        itemTemplate->GetTransform().SetLocalScale(glm::vec3(2.0f));
    }

    // A window, copied from a template so that its fields are set before it is created, with a
    // moves text and a goal parent under the canvas.
    GameplayWindow& NewWindow(std::vector<GoalSet> goalsSet = {})
    {
        Engine::SceneObject& root = templates.CreateObject("Window");
        auto* window = root.AddComponent<GameplayWindow>();
        Engine::SceneObject& moves = templates.CreateObject("Moves");
        // Moves and Goals are parented before the copy is made, so that they are copied along with
        // the window.
        moves.GetTransform().SetParent(&root.GetTransform(), false);
        moves.AddComponent<Engine::UiRect>();
        auto* text = moves.AddComponent<Engine::TextLabel>();
        Engine::SceneObject& goals = templates.CreateObject("Goals");
        goals.GetTransform().SetParent(&root.GetTransform(), false);
        goals.AddComponent<Engine::UiRect>();
        SetField(*window, "_goalUIItemPrefab", Engine::Ref<GoalUIItem>(itemTemplate->GetComponent<GoalUIItem>()));
        SetField(*window, "_goalsSet", std::move(goalsSet));
        SetField(*window, "_goalItemParent", Engine::Ref<Engine::Transform>(&goals.GetTransform()));
        SetField(*window, "_movementsText", Engine::Ref<Engine::TextLabel>(text));
        // The tests read the copy's own Moves and Goals children, so the references set above have
        // to lead to the copied children rather than to those in the template scene.
        Engine::SceneObject& copy = scene.Instantiate(root, &canvas->GetTransform());
        return *copy.GetComponent<GameplayWindow>();
    }

    static std::string MovesOf(const GameplayWindow& window)
    {
        // The lookup is by the child name given in NewWindow; the two must be renamed together,
        // and the same holds for "Goals" below.
        return window.GetSceneObject().GetTransform().Find("Moves")->GetSceneObject().GetComponent<Engine::TextLabel>()->GetText();
    }

    static Engine::Transform& GoalParentOf(const GameplayWindow& window)
    {
        return *window.GetSceneObject().GetTransform().Find("Goals");
    }

    // The counter texts of the window's items, in order.
    static std::vector<std::string> Counters(const GameplayWindow& window)
    {
        std::vector<std::string> texts;
        for (const Engine::Ref<GoalUIItem>& item : window.GetGoalUIItems()) {
            // A none reference keeps its place in the list as "none", so the texts still line up
            // with the goals by index.
            texts.push_back(item.IsNone() ? "none" : TextOf(*item));
        }
        return texts;
    }

    Engine::Ref<LevelPrototypeSO> NewLevel(int moves, std::vector<GoalSet> goals)
    {
        auto level = Keep(std::make_shared<TestLevelSO>());
        level->SetName("Level");
        level->SetMoves(moves);
        level->SetGoals(std::move(goals));
        return Engine::Ref<LevelPrototypeSO>(level);
    }

    GoalSet BlockGoalSet(int target)
    {
        // The asset is made on the first call and shared by later calls in the same test, so two
        // sets differ in their target alone.
        if (blockGoalAsset.IsNone()) {
            auto asset = Keep(std::make_shared<TestBlockGoalSO>());
            asset->SetIcon(icon);
            blockGoalAsset = Engine::Ref<GoalSO>(asset);
        }
        return GoalSet{blockGoalAsset, target};
    }

    static MatchEvaluation Evaluation(std::vector<GoalEntryEvaluationResult> results)
    {
        return MatchEvaluation(results, static_cast<int>(results.size()));
    }

    Engine::SceneObject* itemTemplate = nullptr;
    Engine::Ref<GoalSO> blockGoalAsset;
};

// A number of moves and the exact text the window must show for it.
struct MovesCase {
    int moves;
    const char* text;
};

// Adds the parameter to the existing fixture by mixing in WithParamInterface, since TestWithParam
// would bring a second testing::Test base.
class GameplayWindowMovesTest : public GameplayWindowTest, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(GameplayWindowMovesTest, ShowsTheMovesInDecimalDigits)
{
    GameplayWindow& window = NewWindow();

    window.SetMoves(GetParam().moves);

    EXPECT_EQ(MovesOf(window), GetParam().text);
}

// Covers zero, a single digit, several digits and negative numbers, which keep their sign: -120
// must read "-120", with its last zero.
INSTANTIATE_TEST_SUITE_P(Moves, GameplayWindowMovesTest,
                         ::testing::Values(MovesCase{0, "0"}, MovesCase{-1, "-1"}, MovesCase{7, "7"},
                                           MovesCase{25, "25"}, MovesCase{-120, "-120"}));

TEST_F(GameplayWindowTest, SetGoalsShowsOneItemPerGoalUnderTheParentAtScaleOne)
{
    GameplayWindow& window = NewWindow();
    const std::vector<std::shared_ptr<Goal>> goals{NewBlockGoal(12), std::make_shared<MatchGoal>(icon, 3)};

    window.SetGoals(goals);

    ASSERT_EQ(window.GetGoalUIItems().size(), 2u);
    // Comparing shared pointers compares addresses, so the window must hold the very goals it was
    // given and not equal copies.
    EXPECT_EQ(window.GetGoals(), goals);
    EXPECT_EQ(Counters(window), (std::vector<std::string>{"0/12", "0/3"}));
    const Engine::Transform& parent = GoalParentOf(window);
    ASSERT_EQ(parent.ChildCount(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
        const GoalUIItem& item = *window.GetGoalUIItems()[index];
        EXPECT_EQ(parent.GetChild(index), &item.GetTransform()) << "in goal order";
        EXPECT_EQ(item.GetTransform().GetLocalScale(), glm::vec3(1.0f));
    }
}

// SetGoals replaces the window's list but does not destroy the item objects made before, so two
// items stay under the parent while just the newer one is reachable through GetGoalUIItems.
TEST_F(GameplayWindowTest, ALaterSetGoalsKeepsTheEarlierItemsButUpdatesOnlyItsOwn)
{
    GameplayWindow& window = NewWindow();
    window.SetGoals(std::vector<std::shared_ptr<Goal>>{NewBlockGoal(4)});
    // Copied out of the list now, because the next SetGoals replaces the list's contents.
    const Engine::Ref<GoalUIItem> earlier = window.GetGoalUIItems()[0];
    std::shared_ptr<Goal> later = NewBlockGoal(6);

    window.SetGoals(std::vector<std::shared_ptr<Goal>>{later});
    // Both goals are block goals, so a window that still searched its earlier items could change
    // the wrong counter. The newer one goes to "2/6" and the earlier one stays at "0/4".
    window.Evaluate(Evaluation({Result(later, 0, 2)}));

    EXPECT_EQ(GoalParentOf(window).ChildCount(), 2u);
    ASSERT_EQ(window.GetGoalUIItems().size(), 1u);
    EXPECT_EQ(Counters(window), std::vector<std::string>{"2/6"});
    EXPECT_EQ(TextOf(*earlier), "0/4");
}

// Results reach the window's goals by class and key; goals without one are left alone. The
// results are the level record's goals: other objects than the window's.
TEST_F(GameplayWindowTest, EvaluateRoutesEachResultToTheGoalOfTheSameClassAndKey)
{
    const Engine::Ref<ColorPrototypeSO> red = NewColor("Red");
    const Engine::Ref<ColorPrototypeSO> blue = NewColor("Blue");
    const Engine::Ref<CollectableSO> gem = NewKind("Gem");
    const Engine::Ref<CollectableSO> star = NewKind("Star");
    GameplayWindow& window = NewWindow();
    // The two colours share icon and target, and so do the two collectables, so the key is what
    // tells them apart.
    window.SetGoals(std::vector<std::shared_ptr<Goal>>{
        std::make_shared<ColorBlockGoal>(red, icon, 10), std::make_shared<ColorBlockGoal>(blue, icon, 10),
        std::make_shared<CollectableGoal>(gem, icon, 4), std::make_shared<CollectableGoal>(star, icon, 4),
        std::make_shared<MatchGoal>(icon, 3), NewBlockGoal(20)});

    // The results come in another order than the goals and skip three of them, so matching by
    // index would fail. They belong to the goals at index 4, 3 and 1.
    window.Evaluate(Evaluation({
        Result(std::make_shared<MatchGoal>(icon, 3), 0, 1),
        Result(std::make_shared<CollectableGoal>(star, icon, 4), 1, 2),
        Result(std::make_shared<ColorBlockGoal>(blue, icon, 10), 2, 5),
    }));

    // The counter takes the result value itself, not a sum or a difference: star goes from 1 to 2
    // and shows "2/4", blue goes from 2 to 5 and shows "5/10".
    EXPECT_EQ(Counters(window), (std::vector<std::string>{"0/10", "5/10", "0/4", "2/4", "1/3", "0/20"}));
}

TEST_F(GameplayWindowTest, AnEmptyEvaluationChangesNothing)
{
    GameplayWindow& window = NewWindow();
    window.SetGoals(std::vector<std::shared_ptr<Goal>>{NewBlockGoal(5)});

    window.Evaluate(MatchEvaluation());

    EXPECT_EQ(Counters(window), std::vector<std::string>{"0/5"});
    EXPECT_TRUE(log.empty());
}

TEST_F(GameplayWindowTest, TheGoalsSetShowsItsGoalsWhenTheWindowIsCreated)
{
    // The middle set has no goal asset. It is skipped and reported under its own index, 1, and the
    // set after it still gets its item, so item index 1 belongs to set index 2.
    GameplayWindow& window = NewWindow({BlockGoalSet(8), GoalSet{{}, 3}, BlockGoalSet(2)});

    EXPECT_EQ(Counters(window), (std::vector<std::string>{"0/8", "0/2"}));
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "_goalsSet[1]"));
}

TEST_F(GameplayWindowTest, AWindowWithoutGoalsSetShowsNothingWhenCreated)
{
    GameplayWindow& window = NewWindow();

    EXPECT_TRUE(window.GetGoalUIItems().empty());
    EXPECT_EQ(GoalParentOf(window).ChildCount(), 0u);
}

TEST_F(GameplayWindowTest, SetLevelShowsTheMovesAndGoalsOfTheLevel)
{
    GameplayWindow& window = NewWindow();

    window.SetLevel(NewLevel(15, {BlockGoalSet(12), BlockGoalSet(3)}));

    EXPECT_EQ(MovesOf(window), "15");
    EXPECT_EQ(Counters(window), (std::vector<std::string>{"0/12", "0/3"}));
}

TEST_F(GameplayWindowTest, ANoneLevelChangesNothingAndIsReported)
{
    GameplayWindow& window = NewWindow();
    // Gives the text a known value first, so that "4" afterwards shows that the none level did not
    // touch it.
    window.SetMoves(4);

    window.SetLevel({});

    EXPECT_EQ(MovesOf(window), "4");
    EXPECT_TRUE(window.GetGoalUIItems().empty());
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "SetLevel"));
}

TEST_F(GameplayWindowTest, MissingReferencesAreReportedNotThrown)
{
    // This window is copied with none of its fields set, so the calls below meet a missing moves
    // text and a missing item prefab.
    Engine::SceneObject& bare = templates.CreateObject("Bare");
    bare.AddComponent<GameplayWindow>();
    GameplayWindow& window = *scene.Instantiate(bare).GetComponent<GameplayWindow>();

    window.SetMoves(3);
    window.SetGoals(std::vector<std::shared_ptr<Goal>>{NewBlockGoal(5)});
    // The result matches the window's goal, so Evaluate gets as far as the none item and has to
    // pass over it without throwing.
    window.Evaluate(Evaluation({Result(NewBlockGoal(5), 0, 1)}));

    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "_movementsText"));
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "_goalUIItemPrefab"));
    // SetGoals still adds one entry per goal when no item can be made, which keeps items and goals
    // the same length.
    EXPECT_EQ(Counters(window), std::vector<std::string>{"none"});
}

// The event payloads that content binds the window to reach it by method name.
TEST_F(GameplayWindowTest, ContentBoundEntriesReachTheWindow)
{
    // The callbacks name their method by string, so renaming a bound method without its binding
    // compiles and fails only when run. CallWithPayload passes on the argument of Invoke, whereas
    // CallWith stores its argument in the callback, which is how the event without arguments can
    // deliver a level. The steps below build on each other: moves go 9, 8, 30 and the counter goes
    // "1/12", then "0/1" once the second level replaces the goals.
    GameplayWindow& window = NewWindow();
    const Engine::Ref<Engine::Object> target(&window);
    LevelCreatedBindingEvent levelCreated;
    levelCreated.AddPersistentCallback(Engine::PersistentCallback::CallWithPayload(target, "SetLevelData"));
    Framework::IntBindingEvent movementUsed;
    movementUsed.AddPersistentCallback(Engine::PersistentCallback::CallWithPayload(target, "SetMoves"));
    MatchEvaluationBindingEvent evaluated;
    evaluated.AddPersistentCallback(Engine::PersistentCallback::CallWithPayload(target, "Evaluate"));
    Engine::BindableCallbackList<> loaded;
    const Engine::Ref<LevelPrototypeSO> other = NewLevel(30, {BlockGoalSet(1)});
    loaded.AddPersistentCallback(Engine::PersistentCallback::CallWith(target, "SetLevel", Engine::Ref<Engine::Object>(other)));

    levelCreated.Invoke(LevelCreatedEventData{NewLevel(9, {BlockGoalSet(12)})});
    EXPECT_EQ(MovesOf(window), "9");
    movementUsed.Invoke(8);
    EXPECT_EQ(MovesOf(window), "8");
    // A new goal object, not the one the level made; it still reaches the item because both are
    // block goals.
    evaluated.Invoke(MatchEvaluationEventData{Evaluation({Result(NewBlockGoal(12), 0, 1)})});
    EXPECT_EQ(Counters(window), std::vector<std::string>{"1/12"});
    loaded.Invoke();
    EXPECT_EQ(MovesOf(window), "30");
    EXPECT_EQ(Counters(window), std::vector<std::string>{"0/1"});
}

} // namespace
} // namespace Tarnwick::Game::Testing
