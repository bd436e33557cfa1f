/*
 * Checks what a hand-made level asset hands out and what a bake changes in its file. Each
 * prototype is put together anew: board, spots and moves come from the asset, the goal sets are
 * asked for goals again, and the hand is a view and not a copy. The bake derives values from the
 * hand and writes them back to the JSON.
 */
#include "LevelSourceTestSupport.h"

#include "engine/assets/ContentBaker.h"
#include "engine/log/LogCapture.h"
#include "game/levelsource/HandMadeLevelPrototypeSO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using LevelSourceTesting::LevelSourceTest;
using LevelSourceTesting::TestGoalSO;

class HandMadeLevelPrototypeSOTest : public LevelSourceTest {
protected:
    void SetUp() override
    {
        LevelSourceTest::SetUp();
        WriteHandMadeLevel();
    }

    // The list of requested targets lives in the loaded goal asset, so it grows with each request
    // made during a test.
    std::vector<int>& Created(const std::string& goal) { return Load<TestGoalSO>("goals/" + goal + ".json")->created; }
};

TEST_F(HandMadeLevelPrototypeSOTest, ThePrototypeHoldsTheAuthoredBoardHandSpotsMovesAndTheAssetsOwnHand)
{
    const HandMadeLevelPrototypeSO& level = *Load<HandMadeLevelPrototypeSO>("levels/Hand.json");
    Engine::LogCapture log; // the stand-in goal assets make no goals, which the source logs

    const LevelPrototype prototype = level.GetLevelPrototype();
    EXPECT_EQ(prototype.boardGrid, BoardGridPrototype(2, 2, {{"cd"}, {"-"}, {"a"}, {"b"}}));
    EXPECT_EQ(prototype.handSpots, 5);
    EXPECT_EQ(prototype.movements, 7);
    ASSERT_EQ(prototype.HandSets().size(), 2U);
    // Since nothing is copied, the hand of a prototype is valid only while the asset lives and its
    // hand array is left alone.
    EXPECT_EQ(prototype.HandSets().data(), level.GetHandSequence().data()) << "a view of the asset's own array";
    EXPECT_EQ(prototype.HandSets()[0].orientation, TileOrientation::VERTICAL_90);
    EXPECT_EQ(prototype.HandSets()[0].tile->GetObjectName(), "Pair");
    EXPECT_EQ(prototype.HandSets()[0].handColorSets[1].Drop->GetName(), "Coin");
}

TEST_F(HandMadeLevelPrototypeSOTest, EveryPrototypeAsksEachGoalSetForANewGoalInOrder)
{
    const HandMadeLevelPrototypeSO& level = *Load<HandMadeLevelPrototypeSO>("levels/Hand.json");
    Engine::LogCapture log;
    // The prototype itself is dropped; what counts is the request that each goal asset has noted.
    level.GetLevelPrototype();
    EXPECT_EQ(Created("Blocks"), std::vector<int>{10});
    EXPECT_EQ(Created("Colors"), std::vector<int>{4});
    level.GetLevelPrototype();
    // The target appears twice because goals are asked for again and not kept from the first
    // prototype.
    EXPECT_EQ(Created("Blocks"), (std::vector<int>{10, 10}));
    EXPECT_EQ(Created("Colors"), (std::vector<int>{4, 4}));
}

TEST_F(HandMadeLevelPrototypeSOTest, WithoutGoalSetsOrBoardTheLevelHasNoGoalsAndAnEmptyBoard)
{
    Write("levels/Bare.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": 2})");
    const HandMadeLevelPrototypeSO& level = *Load<HandMadeLevelPrototypeSO>("levels/Bare.json");
    Engine::LogCapture log;
    const LevelPrototype prototype = level.GetLevelPrototype();
    EXPECT_TRUE(prototype.Goals().empty());
    EXPECT_TRUE(prototype.HandSets().empty());
    EXPECT_EQ(prototype.boardGrid, BoardGridPrototype());
    EXPECT_EQ(prototype.movements, 2);
    // Just the absent board is reported. Having no goal sets and no hand is accepted without an
    // error, and the prototype is still returned in full.
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             R"(HandMadeLevelPrototypeSO "Bare" (levels/Bare.json): _boardPrototype is not set)"));
}

TEST_F(HandMadeLevelPrototypeSOTest, BakingSetsTheMovesToTheHandLengthAndTitlesTheColourSets)
{
    const Engine::ContentBaker::Result result = Engine::ContentBaker::Bake(folder.Path(), true);
    EXPECT_TRUE(result.errors.empty());
    // The bake covers the whole folder, so the board that needed baking is listed beside the
    // level.
    EXPECT_EQ(result.staleFiles, (std::vector<std::string>{"boards/Small.json", "levels/Hand.json"}));

    // Reads the JSON from disk and not through the database, so the check is on what the bake
    // wrote.
    const nlohmann::json written = nlohmann::json::parse(folder.Read("levels/Hand.json"));
    // The authored file says 7 moves and its hand has two sets, so the bake lowers the number to
    // 2.
    EXPECT_EQ(written["moves"], 2);
    std::vector<std::string> titles;
    for (const nlohmann::json& set : written["_handSequence"]) {
        for (const nlohmann::json& colors : set["handColorSets"]) {
            titles.push_back(colors["_title"]);
        }
    }
    // A title joins the colour and the drop, with "No Drop" where there is none. Two hand sets
    // with two colour sets each give four titles in file order.
    EXPECT_EQ(titles, (std::vector<std::string>{"Red - No Drop", "Blue - Coin", "Blue - No Drop", "Blue - No Drop"}));
    EXPECT_TRUE(Engine::ContentBaker::Bake(folder.Path(), false).Clean()) << "a second bake finds nothing to change";
}

} // namespace
} // namespace Tarnwick::Game
