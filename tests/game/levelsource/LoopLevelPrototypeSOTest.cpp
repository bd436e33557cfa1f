/*
 * Checks how LoopLevelPrototypeSO serves the stored level by one of its members: the one at the
 * level number modulo the cycle length, looked up again on each call. The tests write small JSON
 * assets, change the stored level between calls, and read or write moves, hand spots and goals
 * through the loop. The last test covers set-ups that lead to no member, where each call logs an
 * error and the loop behaves as an empty level.
 */
#include "LevelSourceTestSupport.h"

#include "engine/log/LogCapture.h"
#include "game/levelsource/LoopLevelPrototypeSO.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Game {
namespace {

using LevelSourceTesting::LevelSourceTest;
using LevelSourceTesting::RefTo;

class LoopLevelPrototypeSOTest : public LevelSourceTest {
protected:
    // A loop over `levels` with the given members (a JSON list) and extra members of its own.
    LoopLevelPrototypeSO& Loop(const std::string& levels, const std::string& extra = "")
    {
        // The extra text is pasted directly after the list, so it has to begin with a comma, as in
        // the _minLevel members passed below.
        Write("levels/Loop.json", R"({"$type": "LoopLevelPrototypeSO", "_levelService": {"$ref": "services/Level.json"},
            "_levels": )" + levels + extra + "}");
        return *Load<LoopLevelPrototypeSO>("levels/Loop.json");
    }
};

TEST_F(LoopLevelPrototypeSOTest, EachLevelIsServedByTheMemberOfItsNumberModuloTheCycle)
{
    WriteLevels("levels/M", 30);
    // No _minLevel is written, so the default cycle length of 30 applies: 45 gives 15, 60 gives 0,
    // and 1000 = 33 * 30 + 10 gives 10. Member i has i moves, which lets GetMoves identify it as
    // well as its name does.
    const LoopLevelPrototypeSO& loop = Loop(RefList("levels/M", 30));
    struct Case {
        int level;
        int member;
    };
    // A stored number below 1 is level 1 to the level service, so it gets level 1's member.
    const Case cases[] = {{45, 15}, {30, 0}, {31, 1}, {59, 29}, {60, 0}, {1, 1}, {29, 29}, {1000, 10}, {0, 1}, {-4, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        SetLevel(test.level);
        // Stops the test on null, because the next line reads through the result.
        ASSERT_NE(loop.GetCurrentLevel(), nullptr);
        EXPECT_EQ(loop.GetCurrentLevel()->GetName(), "M" + std::to_string(test.member));
        EXPECT_EQ(loop.GetMoves(), test.member) << "the properties read the same member";
    }
}

TEST_F(LoopLevelPrototypeSOTest, TheCycleLengthIsTheAssetsOwnAndExtraMembersAreNotServed)
{
    WriteLevels("levels/M", 6);
    // Six members with a cycle of 4 leave M4 and M5 out of reach. The levels are chosen to tell
    // the two lengths apart: 9 gives 1 and 7 gives 3 modulo 4, but 3 and 1 modulo the list's size.
    const LoopLevelPrototypeSO& loop = Loop(RefList("levels/M", 6), R"(, "_minLevel": 4)");
    SetLevel(9);
    EXPECT_EQ(loop.GetCurrentLevel()->GetName(), "M1");
    SetLevel(7);
    EXPECT_EQ(loop.GetCurrentLevel()->GetName(), "M3");
}

TEST_F(LoopLevelPrototypeSOTest, PropertiesAndPrototypeActOnTheCurrentMemberLookedUpAfresh)
{
    Write("goals/Blocks.json", R"({"$type": "TestGoalSO"})");
    Write("boards/Board.json",
          R"({"$type": "BoardPrototypeSO", "_grid": {"rows": 1, "columns": 1, "keys": [{"key": "g"}]}})");
    Write("levels/A.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": 4, "_handSpots": 3,
        "_goals": [{"GoalPrototype": {"$ref": "goals/Blocks.json"}, "target": 12}],
        "_boardPrototype": {"$ref": "boards/Board.json"}})");
    Write("levels/B.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": 9, "_handSpots": 2})");
    // With a cycle of 2, level 4 is served by A and level 5 by B. The same loop object answers for
    // both, so a member remembered from an earlier call would show up here.
    LoopLevelPrototypeSO& loop = Loop(R"([{"$ref": "levels/A.json"}, {"$ref": "levels/B.json"}])", R"(, "_minLevel": 2)");
    Engine::LogCapture log; // the stand-in goal asset makes no goals, which the member logs

    SetLevel(4);
    EXPECT_EQ(loop.GetMoves(), 4);
    EXPECT_EQ(loop.GetHandSpots(), 3);
    ASSERT_EQ(loop.GetGoals().size(), 1U);
    EXPECT_EQ(loop.GetGoals()[0].target, 12);
    const LevelPrototype prototype = loop.GetLevelPrototype();
    EXPECT_EQ(prototype.boardGrid, BoardGridPrototype(1, 1, {{"g"}}));
    EXPECT_EQ(prototype.movements, 4);
    EXPECT_EQ(prototype.handSpots, 3);

    SetLevel(5);
    EXPECT_EQ(loop.GetMoves(), 9);
    EXPECT_EQ(loop.GetHandSpots(), 2);
    EXPECT_TRUE(loop.GetGoals().empty());
    // The setters pass the values on to the member that serves level 5, so they must be found on
    // B.
    loop.SetMoves(11);
    loop.SetHandSpots(1);
    loop.SetGoals({GoalSet{Load<GoalSO>("goals/Blocks.json"), 3}});
    // Loading the path again gives the very object the loop refers to, which makes the writes
    // visible without saving anything.
    const Engine::Ref<LevelPrototypeSO> b = Load<LevelPrototypeSO>("levels/B.json");
    EXPECT_EQ(b->GetMoves(), 11);
    EXPECT_EQ(b->GetHandSpots(), 1);
    EXPECT_EQ(b->GetGoals().size(), 1U);
    EXPECT_EQ(Load<LevelPrototypeSO>("levels/A.json")->GetMoves(), 4) << "writes reach the current member only";
}

TEST_F(LoopLevelPrototypeSOTest, ASetUpThatGivesNoMemberLogsAnErrorAndActsAsAnEmptyLevel)
{
    WriteLevels("levels/M", 3);
    Write("levels/Self.json", R"({"$type": "LoopLevelPrototypeSO", "_levelService": {"$ref": "services/Level.json"},
        "_minLevel": 1, "_levels": [{"$ref": "levels/Self.json"}]})");
    // Ring lists Loop, and the last case writes a Loop that lists Ring, so that cycle runs through
    // two assets. Self needs no second asset.
    Write("levels/Ring.json", R"({"$type": "LoopLevelPrototypeSO", "_levelService": {"$ref": "services/Level.json"},
        "_minLevel": 1, "_levels": [{"$ref": "levels/Loop.json"}]})");
    struct Case {
        const char* name;
        std::string members; // of levels/Loop.json, or "" for levels/Self.json
        int level;
        const char* fault;
    };
    const std::string service = R"("_levelService": {"$ref": "services/Level.json"}, )";
    const std::string three = R"("_levels": )" + RefList("levels/M", 3);
    // The first case has no _minLevel, so 45 modulo the default 30 picks entry 15 of a list of 3.
    // In the fourth, 3 modulo 2 picks entry 1, which is null.
    const Case cases[] = {
        {"a cycle longer than the list", service + three, 45, "level 45 is served by _levels[15], but _levels holds 3"},
        {"no level service", three, 1, "_levelService is not set"},
        {"an empty cycle", service + R"("_minLevel": 0, )" + three, 1, "_minLevel is 0"},
        {"a member that is not set", service + R"("_minLevel": 2, "_levels": [{"$ref": "levels/M0.json"}, null])", 3,
         "_levels[1], which serves level 3, is not set"},
        {"a loop among its own members", "", 1, "its cycle of levels leads back to itself"},
        {"two loops serving each other", service + R"("_minLevel": 1, "_levels": [{"$ref": "levels/Ring.json"}])", 1,
         "its cycle of levels leads back to itself"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = test.members.empty() ? "levels/Self.json" : "levels/Loop.json";
        // Loaded assets are kept, so without this the next Load would return the loop of an
        // earlier case and not the one written below.
        database.UnloadAll();
        if (!test.members.empty()) {
            Write(path, R"({"$type": "LoopLevelPrototypeSO", )" + test.members + "}");
        }
        LoopLevelPrototypeSO& loop = *Load<LoopLevelPrototypeSO>(path);
        SetLevel(test.level);

        // Capturing starts after loading, so the count of 5 covers just the five calls below:
        // three getters, SetMoves and GetLevelPrototype.
        Engine::LogCapture log;
        EXPECT_EQ(loop.GetMoves(), 0);
        EXPECT_EQ(loop.GetHandSpots(), 0);
        EXPECT_TRUE(loop.GetGoals().empty());
        loop.SetMoves(5);
        const LevelPrototype prototype = loop.GetLevelPrototype();
        EXPECT_EQ(prototype.boardGrid.Size(), 0);
        EXPECT_TRUE(prototype.HandSets().empty());
        EXPECT_TRUE(prototype.Goals().empty());
        EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 5U) << "one error per call";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, test.fault));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LoopLevelPrototypeSO \""));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "it acts as an empty level"));
        // SetMoves(5) had no member to act on, so M0 to M2 must still have their index as moves.
        for (int member = 0; member < 3; ++member) {
            EXPECT_EQ(Load<LevelPrototypeSO>("levels/M" + std::to_string(member) + ".json")->GetMoves(), member);
        }
    }
}

} // namespace
} // namespace Tarnwick::Game
