/*
 * Checks how goal assets turn into goals, from JSON files and from assets built in code. An
 * asset's CreateGoal takes a target and hands back a new goal carrying the asset's icon and its
 * key, a colour or a kind where the class has one. IsCounterpartOf serves as the measure of
 * whether two goals count the same thing. Assets with a missing key still give a goal, but log one
 * error and count nothing. The last test goes one level up, to a level source that makes its whole
 * list of goals.
 */
#include "engine/log/LogCapture.h"
#include "engine/render/Sprite.h"
#include "game/board/CollectableSO.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/goals/BlockGoal.h"
#include "game/goals/BlockGoalSO.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/CollectableGoalSO.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/ColorBlockGoalSO.h"
#include "game/goals/GoalEvaluationState.h"
#include "game/goals/GoalTestScene.h"
#include "game/goals/MatchGoal.h"
#include "game/goals/MatchGoalSO.h"
#include "game/level/LevelPrototypeSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Testing::GoalTestScene;

class GoalAssetTest : public GoalTestScene {
protected:
    void SetUp() override
    {
        // The application was built on this folder in the fixture's constructor, before these
        // files existed; they are read when a test loads them.
        folder.Write("colors/Red.json", R"({"$type": "ColorPrototypeSO"})");
        folder.Write("kinds/Star.json", R"({"$type": "CollectableSO"})");
        folder.Write("collectables/Star.json", R"({"$type": "Template", "root": {"name": "Star", "components": [
            {"$type": "Collectable", "$id": "star", "_collectable": {"$ref": "kinds/Star.json"}}]}})");
        folder.Write("goals/Blocks.json", R"({"$type": "BlockGoalSO"})");
        folder.Write("goals/Red.json", R"({"$type": "ColorBlockGoalSO", "_color": {"$ref": "colors/Red.json"}})");
        // The part after # picks the component with that "$id" out of the template, so this
        // reference names the component itself.
        folder.Write("goals/Stars.json",
                     R"({"$type": "CollectableGoalSO", "_collectable": {"$ref": "collectables/Star.json#star"}})");
        // A reference to the template's root object takes its Collectable component.
        folder.Write("goals/StarsByRoot.json",
                     R"({"$type": "CollectableGoalSO", "_collectable": {"$ref": "collectables/Star.json"}})");
        folder.Write("goals/Matches.json", R"({"$type": "MatchGoalSO"})");
    }

    template <class T>
    T& Load(const std::string& path)
    {
        // T may be a base class such as GoalSO, which lets one loop load assets of different
        // kinds. A missing asset is reported with its path.
        const Engine::Ref<T> asset = app.Assets().Load<T>(path);
        EXPECT_FALSE(asset.IsNone()) << path;
        return *asset;
    }
};

// Each case pairs an asset with a goal built by hand that it should match. Both star assets point
// at a component, yet are compared with goals made from the kind: CreateGoal takes the kind from
// the component, so both routes end at the same key.
TEST_F(GoalAssetTest, EachAssetCreatesANewGoalOfItsKindWithTheTargetAndIcon)
{
    const Engine::Ref<ColorPrototypeSO> red = app.Assets().Load<ColorPrototypeSO>("colors/Red.json");
    const Engine::Ref<CollectableSO> star = app.Assets().Load<CollectableSO>("kinds/Star.json");
    struct Case {
        std::string path;
        std::shared_ptr<Goal> counterpart;
    };
    const Case cases[] = {
        {"goals/Blocks.json", std::make_shared<BlockGoal>(nullptr, 1)},
        {"goals/Red.json", std::make_shared<ColorBlockGoal>(red, nullptr, 1)},
        {"goals/Stars.json", std::make_shared<CollectableGoal>(star, nullptr, 1)},
        {"goals/StarsByRoot.json", std::make_shared<CollectableGoal>(star, nullptr, 1)},
        {"goals/Matches.json", std::make_shared<MatchGoal>(nullptr, 1)},
    };
    const auto icon = Keep(std::make_shared<Engine::Sprite>());
    // Set up before the goal assets are loaded in the loop, so messages from loading them count as
    // well as those from CreateGoal.
    LogCapture capture;
    for (const Case& c : cases) {
        GoalSO& asset = Load<GoalSO>(c.path);
        // The icon is set before CreateGoal, as the new goal is expected to carry the one its
        // asset has at that time.
        asset.SetIcon(Engine::Ref<Engine::Sprite>(icon));
        const std::shared_ptr<Goal> goal = asset.CreateGoal(6);
        ASSERT_NE(goal, nullptr) << c.path;
        EXPECT_TRUE(goal->IsCounterpartOf(*c.counterpart)) << c.path;
        EXPECT_EQ(goal->GetTarget(), 6) << c.path;
        EXPECT_EQ(goal->GetIcon().Get(), icon.get()) << c.path;
        // The first goal is still held here, so the second cannot reuse its address, and differing
        // pointers do mean two goals.
        EXPECT_NE(asset.CreateGoal(6), goal) << c.path;
    }
    EXPECT_TRUE(capture.Entries().empty());
}

// The targets differ in several pairs that still match, such as 1 and 9 for block goals, so the
// target is no part of the comparison. Block goals and colour block goals do not match even though
// both count blocks.
TEST_F(GoalAssetTest, GoalsOfOneClassAreCounterpartsOnlyWithTheSameKey)
{
    const auto red = NewColor("Red");
    const auto blue = NewColor("Blue");
    const auto kindA = NewKind("A");
    const auto kindB = NewKind("B");
    struct Case {
        std::string name;
        std::shared_ptr<Goal> a;
        std::shared_ptr<Goal> b;
        bool counterparts;
    };
    const Case cases[] = {
        {"two block goals", std::make_shared<BlockGoal>(nullptr, 1), std::make_shared<BlockGoal>(nullptr, 9), true},
        {"two match goals", std::make_shared<MatchGoal>(nullptr, 1), std::make_shared<MatchGoal>(nullptr, 2), true},
        {"red and red", std::make_shared<ColorBlockGoal>(red, nullptr, 1), std::make_shared<ColorBlockGoal>(red, nullptr, 3), true},
        {"red and blue", std::make_shared<ColorBlockGoal>(red, nullptr, 1), std::make_shared<ColorBlockGoal>(blue, nullptr, 1), false},
        {"A and A", std::make_shared<CollectableGoal>(kindA, nullptr, 1), std::make_shared<CollectableGoal>(kindA, nullptr, 1), true},
        {"A and B", std::make_shared<CollectableGoal>(kindA, nullptr, 1), std::make_shared<CollectableGoal>(kindB, nullptr, 1), false},
        {"blocks and red blocks", std::make_shared<BlockGoal>(nullptr, 1), std::make_shared<ColorBlockGoal>(red, nullptr, 1), false},
        {"blocks and matches", std::make_shared<BlockGoal>(nullptr, 1), std::make_shared<MatchGoal>(nullptr, 1), false},
    };
    for (const Case& c : cases) {
        // Asked in both directions, since each goal's own class answers; a one-sided check could
        // accept a pair one way round and refuse it the other.
        EXPECT_EQ(c.a->IsCounterpartOf(*c.b), c.counterparts) << c.name;
        EXPECT_EQ(c.b->IsCounterpartOf(*c.a), c.counterparts) << c.name;
    }
}

TEST_F(GoalAssetTest, AnAssetWithoutItsKeyLogsOneErrorNamingItAndItsGoalCountsNothing)
{
    const auto noColor = Keep(std::make_shared<ColorBlockGoalSO>());
    noColor->SetName("Painted");
    const auto noCollectable = Keep(std::make_shared<CollectableGoalSO>());
    noCollectable->SetName("Empty handed");
    // The component exists but has no kind. That is a different fault from an unset _collectable,
    // and it has its own message.
    Collectable* kindless = NewObject("Kindless").AddComponent<Collectable>();
    const auto noKind = Keep(std::make_shared<CollectableGoalSO>());
    noKind->SetName("Kindless goal");
    noKind->SetCollectable(Engine::Ref<Collectable>(kindless));

    struct Case {
        GoalSO* asset;
        std::string message;
    };
    const Case cases[] = {
        {noColor.get(), "ColorBlockGoalSO \"Painted\": _color is not set"},
        {noCollectable.get(), "CollectableGoalSO \"Empty handed\": _collectable is not set"},
        {noKind.get(), "CollectableGoalSO \"Kindless goal\": the collectable of _collectable has no kind"},
    };
    auto stage = NewStage(1, 1);
    // The one cell holds a block without a colour and a collectable without a kind. A goal that
    // took its missing key as a match for theirs would count 1 instead of 0.
    PutBlock(*stage, 0, 0, nullptr);
    PutContainer(*stage, 0, 0, {nullptr});
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one error per asset apart from the
        // others.
        LogCapture capture;
        const std::shared_ptr<Goal> goal = c.asset->CreateGoal(2);
        // The missing key does not make CreateGoal return null, so a caller still gets a goal with
        // its target.
        ASSERT_NE(goal, nullptr) << c.message;
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u) << c.message;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.message)) << c.message;
        GoalEvaluationState state(2);
        EXPECT_EQ(goal->Evaluate(Sequence(1, {stage}), state).ResultValue, 0) << c.message;
    }
}

// A level source that offers its goal creation to the test.
class TestLevelSourceSO final : public LevelPrototypeSO {
public:
    // Returns an empty prototype, as the test calls nothing but CreateGoals, which the
    // using-declaration below makes public here.
    LevelPrototype GetLevelPrototype() const override { return LevelPrototype(); }
    using LevelPrototypeSO::CreateGoals;
};

TEST_F(GoalAssetTest, ALevelSourceMakesNewGoalsInOrderAndLeavesOutAGoalSetWithoutAnAsset)
{
    const Engine::Ref<GoalSO> blocks(&Load<GoalSO>("goals/Blocks.json"));
    const Engine::Ref<GoalSO> matches(&Load<GoalSO>("goals/Matches.json"));
    const Engine::Ref<GoalSO> red(&Load<GoalSO>("goals/Red.json"));
    const auto source = Keep(std::make_shared<TestLevelSourceSO>());
    source->SetName("Level 4");
    // Each entry is an asset and its target. The second has no asset, so four entries give three
    // goals.
    source->SetGoals({{blocks, 12}, {nullptr, 5}, {matches, 2}, {red, 30}});

    LogCapture capture;
    const std::vector<std::shared_ptr<Goal>> goals = source->CreateGoals();
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_NE(dynamic_cast<const BlockGoal*>(goals[0].get()), nullptr);
    EXPECT_EQ(goals[0]->GetTarget(), 12);
    // Later goals move up over the gap: goals[1] comes from the third entry, with target 2.
    EXPECT_NE(dynamic_cast<const MatchGoal*>(goals[1].get()), nullptr);
    EXPECT_EQ(goals[1]->GetTarget(), 2);
    EXPECT_NE(dynamic_cast<const ColorBlockGoal*>(goals[2].get()), nullptr);
    EXPECT_EQ(goals[2]->GetTarget(), 30);
    EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u);
    // The error gives the index in the source's own list, _goals[1], not a place in the shortened
    // result, and starts with the source's name.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Level 4: _goals[1].GoalPrototype is not set"));

    const std::vector<std::shared_ptr<Goal>> again = source->CreateGoals();
    ASSERT_EQ(again.size(), 3u);
    for (std::size_t index = 0; index < goals.size(); ++index) {
        // The first list is still alive, so equal pointers could only mean that a goal had been
        // handed out twice.
        EXPECT_NE(again[index], goals[index]) << index;
    }
}

} // namespace
} // namespace Tarnwick::Game
