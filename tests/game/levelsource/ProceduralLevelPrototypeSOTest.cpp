/*
 * Checks the levels that ProceduralLevelPrototypeSO generates from a seed, weighted tiles and
 * colours, a head of fixed tiles, and goals. The tests describe content in a LevelContent, let
 * WriteLevel turn it into a loaded asset, and then look at what GetLevelPrototype builds and logs.
 * Some pin exact hands for one seed, while others run many seeds and check rules, such as which
 * blocks may carry a collectable. The exact hands depend on the order of the random draws, so
 * changing that order breaks them even where the rules still hold.
 */
#include "ProceduralLevelTestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/util/ArrayPool.h"
#include "game/levelsource/LevelSourceReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using ProceduralTesting::LevelContent;
using ProceduralTesting::ProceduralLevelTest;

class ProceduralLevelPrototypeSOTest : public ProceduralLevelTest {
protected:
    // The golden level: seed "tarnwick", 8 moves, one head tile (its Blue block carries a Gem), the
    // four fixture tiles and three colours, the goal of 4 Gems and a board with one Gem on it.
    static LevelContent Golden()
    {
        // Only the head and the goal are set here. The rest comes from LevelContent's defaults, so
        // changing a default there changes the golden hands too.
        LevelContent content;
        content.head = 1;
        content.goals = {{"Gems", 4}};
        return content;
    }

    // Gives distinct seeds that are the same on every run, so a failure reported with its seed can
    // be repeated.
    static std::string Seed(int number) { return "seed-" + std::to_string(number); }

    // The number of seeds that the rule tests go through. The level is built anew for each one, so
    // a larger number makes those tests slower.
    static constexpr int SeedCount = 40;
};

TEST_F(ProceduralLevelPrototypeSOTest, TheGoldenSeedDealsExactlyThisHand)
{
    const ProceduralLevelPrototypeSO& level = WriteLevel("Golden", Golden());
    Engine::LogCapture log;
    // The first tile is the head and the other seven are generated to fill the 8 moves. The two
    // placed Gems are in slot 2 and in slot 6 on block 1; with the one on the board and the one in
    // the head they make up the goal of 4.
    const LevelPrototype prototype = level.GetLevelPrototype();
    // One tile draw, a colour draw per block and an orientation draw per slot, then the shuffle
    // and the block draws of the two Gems still needed (4 − 1 on the board − 1 in the head).
    EXPECT_EQ(HandTexts(prototype.HandSets()), (std::vector<std::string>{
                                                   "Pair VERTICAL_90: Red - No Drop, Blue - Gem",
                                                   "Pair VERTICAL_90: Blue - No Drop, Red - No Drop",
                                                   "Single HORIZONTAL_180: Red - Gem",
                                                   "L3 HORIZONTAL_180: Blue - No Drop, Red - No Drop, Red - No Drop",
                                                   "Straight3 HORIZONTAL_180: Red - No Drop, Red - No Drop, Red - No Drop",
                                                   "Straight3 HORIZONTAL_180: Red - No Drop, Red - No Drop, Blue - No Drop",
                                                   "Straight3 HORIZONTAL_0: Red - No Drop, Red - Gem, Blue - No Drop",
                                                   "Pair HORIZONTAL_180: Red - No Drop, Red - No Drop",
                                               }));
    // Cells run from the bottom row up, left to right: g, gc lies below g, -. The level report
    // lists the same board with its top row first.
    EXPECT_EQ(prototype.boardGrid, BoardGridPrototype(2, 2, {{"g"}, {"gc"}, {"g"}, {"-"}}));
    EXPECT_EQ(prototype.handSpots, 3);
    EXPECT_EQ(prototype.movements, 8);
    EXPECT_EQ(prototype.Goals().size(), 1U);
    // An empty log also shows that both Gems still needed found a block, since a shortfall is
    // logged as an error.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ProceduralLevelPrototypeSOTest, TheHeadIsDealtFirstAndTheSlotsAfterItUpToTheMovesAreGenerated)
{
    struct Case {
        int head;
        int moves;
        const char* error;
    };
    // With a head of 5 and 20 moves, slots 5 to 19 are generated. With a head of 3 and 2 moves,
    // the moves win: the third head tile is dropped with an error and nothing is generated.
    const Case cases[] = {
        {5, 20, nullptr},
        {20, 20, nullptr}, // nothing to generate
        {0, 6, nullptr},
        {0, 0, nullptr},
        {3, 2, "_handSequence holds 3 tiles, more than its 2 moves; only the first 2 are dealt"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("head " + std::to_string(test.head) + ", moves " + std::to_string(test.moves));
        LevelContent content;
        content.head = test.head;
        content.moves = test.moves;
        const ProceduralLevelPrototypeSO& level =
            WriteLevel("Head" + std::to_string(test.head) + "Of" + std::to_string(test.moves), content);
        Engine::LogCapture log;
        const LevelPrototype prototype = level.GetLevelPrototype();
        // A span does not own its elements, so the prototype is kept in a variable for as long as
        // the span is read.
        const std::span<const HandSet> hand = prototype.HandSets();
        // The loop below takes its slots from this size, so a wrong length has to stop the test
        // instead of leaving slots unchecked.
        ASSERT_EQ(hand.size(), static_cast<std::size_t>(test.moves));
        // The smaller number covers the head that is longer than the moves: there start is 2, the
        // size of the hand, and every slot is compared with the head.
        const std::size_t start = std::min(test.head, test.moves);
        for (std::size_t slot = 0; slot < hand.size(); ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            if (slot < start) {
                EXPECT_EQ(hand[slot], level.GetHandSequence()[slot]);
                continue;
            }
            ASSERT_TRUE(hand[slot].tile);
            // A generated slot needs one colour set per block of its tile, so a three-block tile
            // has three.
            EXPECT_EQ(hand[slot].handColorSets.size(), hand[slot].tile->GetBlocks().size());
            for (const HandColorSet& block : hand[slot].handColorSets) {
                EXPECT_TRUE(block.Color);
                EXPECT_FALSE(block.Drop.WasAssigned());
            }
            EXPECT_TRUE(hand[slot].blockColors.empty());
        }
        EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), test.error != nullptr ? 1U : 0U);
        if (test.error != nullptr) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, test.error));
        }
    }
}

TEST_F(ProceduralLevelPrototypeSOTest, EveryCallBuildsTheSameHandWithNewGoalsAndAnotherSeedAnotherHand)
{
    ProceduralLevelPrototypeSO& level = WriteLevel("Golden", Golden());
    // Both records stay alive until their addresses are compared. If the first were gone, its
    // memory could be used again for the second, and two separate hands would look like a shared
    // one.
    const LevelPrototype first = level.GetLevelPrototype();
    const LevelPrototype second = level.GetLevelPrototype();
    // This form of std::equal takes both ends, so hands of different lengths are unequal and are
    // not read past their end.
    EXPECT_TRUE(std::equal(first.HandSets().begin(), first.HandSets().end(), second.HandSets().begin(),
                           second.HandSets().end()));
    EXPECT_NE(first.HandSets().data(), second.HandSets().data()) << "each record holds its own generated hand";
    ASSERT_EQ(first.Goals().size(), 1U);
    ASSERT_EQ(second.Goals().size(), 1U);
    EXPECT_NE(first.Goals()[0], second.Goals()[0]);

    // The seed is set on the loaded asset and takes effect at the next call, so it is not fixed
    // when the level is loaded.
    level.SetRandomSeed("another");
    EXPECT_NE(HandTexts(level.GetLevelPrototype().HandSets()), HandTexts(first.HandSets()));
}

TEST_F(ProceduralLevelPrototypeSOTest, ASingleTileOfWeightOneIsDealtInEveryGeneratedSlot)
{
    LevelContent content;
    // With a single entry of weight 1, whatever number is drawn falls to it, so the result does
    // not depend on the seed.
    content.tiles = {{"L3", 1.0}};
    content.moves = 12;
    const LevelPrototype prototype = WriteLevel("OnlyL3", content).GetLevelPrototype();
    ASSERT_EQ(prototype.HandSets().size(), 12U);
    for (const HandSet& set : prototype.HandSets()) {
        EXPECT_EQ(set.tile->GetObjectName(), "L3");
    }
}

TEST_F(ProceduralLevelPrototypeSOTest, GeneratedTilesStartInEveryOrientationButVertical270)
{
    LevelContent content;
    content.moves = 20;
    ProceduralLevelPrototypeSO& level = WriteLevel("Turns", content);
    // Counts tiles by the value of their orientation; index 3 is VERTICAL_270. With 20 moves and
    // 40 seeds there are 800 tiles, far too many for one of the other three to stay out by chance.
    std::array<int, TileOrientationCount> counts{};
    for (int seed = 0; seed < SeedCount; ++seed) {
        level.SetRandomSeed(Seed(seed));
        const LevelPrototype prototype = level.GetLevelPrototype();
        for (const HandSet& set : prototype.HandSets()) {
            ++counts[static_cast<std::size_t>(set.orientation)];
        }
    }
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[2], 0);
    EXPECT_EQ(counts[3], 0);
}

// The blocks that carry a collectable on the generated tiles satisfy the placement rule: never
// the last block of a tile of three or more blocks, always block 0 of a tile of one or two.
void ExpectDropsOnEligibleBlocks(std::span<const HandSet> hand, std::size_t start)
{
    // Slots before start belong to the head, which is dealt as written and is not bound by the
    // rule: the golden head carries its Gem on block 1 of a two-block tile, which would fail here.
    for (std::size_t slot = start; slot < hand.size(); ++slot) {
        const std::vector<HandColorSet>& blocks = hand[slot].handColorSets;
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            // The rule limits where a collectable may be, not how many there are, so a hand
            // without one passes. The callers count them separately.
            if (!blocks[block].Drop) {
                continue;
            }
            if (blocks.size() <= 2) {
                EXPECT_EQ(block, 0U) << "slot " << slot;
            } else {
                // In a tile of three blocks, blocks 0 and 1 may carry a collectable and block 2
                // may not.
                EXPECT_LT(block, blocks.size() - 1) << "slot " << slot;
            }
        }
    }
}

TEST_F(ProceduralLevelPrototypeSOTest, CollectablesStillNeededAfterTheBoardAndTheHeadGoOnEligibleGeneratedBlocks)
{
    struct Case {
        const char* board;
        int target;
        int placed;
    };
    // The number placed is the target less the board's count and the head's one Gem, but not below
    // 0: 7 - 1 - 1 = 5, while a target of 1 would give -1 and places none. TwoGems counts as 2, so
    // 4 - 2 - 1 = 1.
    const Case cases[] = {
        {"boards/OneGem.json", 4, 2}, // 4 − 1 on the board − 1 in the head
        {"boards/OneGem.json", 7, 5},
        {"boards/OneGem.json", 2, 0}, // met by the board and the head
        {"boards/OneGem.json", 1, 0},
        {"boards/TwoGems.json", 4, 1}, // a cell counts once however many collectables it names
        {"boards/Plain.json", 4, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.board) + ", target " + std::to_string(test.target));
        LevelContent content = Golden();
        content.board = test.board;
        content.goals = {{"Gems", test.target}};
        // The pointer difference is the index of the case. It gives each case a file of its own,
        // so an asset loaded for an earlier one is not met again.
        ProceduralLevelPrototypeSO& level = WriteLevel("Gems" + std::to_string(&test - cases), content);
        Engine::LogCapture log;
        for (int seed = 0; seed < SeedCount; ++seed) {
            SCOPED_TRACE(Seed(seed));
            level.SetRandomSeed(Seed(seed));
            const LevelPrototype prototype = level.GetLevelPrototype();
            // Counting starts at slot 1 to keep the head's own Gem out of the number.
            EXPECT_EQ(CountDrops(prototype.HandSets(), "Gem", 1), test.placed);
            EXPECT_EQ(prototype.HandSets()[0], level.GetHandSequence()[0]) << "the head is never written";
            ExpectDropsOnEligibleBlocks(prototype.HandSets(), 1);
        }
        // The 8 moves leave 7 generated slots, and a tile of any size has at least one eligible
        // block. Even 5 Gems therefore find room for each seed, and no error may appear.
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(ProceduralLevelPrototypeSOTest, CollectablesThatFindNoFreeEligibleBlockAreLeftOutWithOneError)
{
    struct Case {
        const char* name;
        LevelContent content;
        int gems;
        int stars;
        const char* error;
    };
    // Uses the plain board, which holds no collectables, so only the head can reduce what the
    // goals still need.
    const auto content = [](std::vector<std::pair<std::string, double>> tiles, int moves, int head,
                            std::vector<std::pair<std::string, int>> goals) {
        LevelContent made;
        made.tiles = std::move(tiles);
        made.moves = moves;
        made.head = head;
        made.goals = std::move(goals);
        made.board = "boards/Plain.json";
        return made;
    };
    // In the first case both slots are head tiles that hold one Gem, so 4 of 5 are left over.
    // Three one-block tiles take 3 and leave 2. Two Straight3 tiles offer 2 blocks each, take 4
    // and leave 1, which also checks the singular wording. In the last, 2 Gems are placed first
    // and 1 Star gets the remaining block, leaving 2 Stars.
    const Case cases[] = {
        {"no generated slots", content({{"Pair", 1.0}}, 2, 2, {{"Gems", 5}}), 1, 0,
         "4 collectables that the goals ask for could not be placed"},
        {"one-block tiles, all taken", content({{"Single", 1.0}}, 3, 0, {{"Gems", 5}}), 3, 0,
         "2 collectables that the goals ask for could not be placed"},
        {"three-block tiles keep their last block free", content({{"Straight3", 1.0}}, 2, 0, {{"Gems", 5}}), 4, 0,
         "1 collectable that the goals ask for could not be placed"},
        {"two goals share the blocks", content({{"Single", 1.0}}, 3, 0, {{"Gems", 2}, {"Stars", 3}}), 2, 1,
         "2 collectables that the goals ask for could not be placed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string name = "Over" + std::to_string(&test - cases);
        const ProceduralLevelPrototypeSO& level = WriteLevel(name, test.content);
        Engine::LogCapture log;
        const LevelPrototype prototype = level.GetLevelPrototype();
        // Collectables that find no block do not change the length of the hand.
        EXPECT_EQ(prototype.HandSets().size(), static_cast<std::size_t>(test.content.moves));
        EXPECT_EQ(CountDrops(prototype.HandSets(), "Gem"), test.gems);
        EXPECT_EQ(CountDrops(prototype.HandSets(), "Star"), test.stars);
        ExpectDropsOnEligibleBlocks(prototype.HandSets(), static_cast<std::size_t>(test.content.head));
        EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 1U);
        // The text is matched from the type name on, so the error has to tell which asset is at
        // fault by both name and path.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 R"(ProceduralLevelPrototypeSO ")" + name + R"(" (levels/)" + name + ".json): " + test.error));
    }
}

TEST_F(ProceduralLevelPrototypeSOTest, FaultyContentIsReportedOnceAndSlotsWithoutATileAreLeftOutInOrder)
{
    struct Case {
        const char* name;
        LevelContent content;
        std::vector<std::string> hand;
        const char* error;
    };
    // The seed is fixed because the hands listed below are exact and follow from its draws.
    const auto content = [](std::vector<std::pair<std::string, double>> tiles,
                            std::vector<std::pair<std::string, double>> colors, int moves, int head) {
        LevelContent made;
        made.seed = "gaps";
        made.tiles = std::move(tiles);
        made.colors = std::move(colors);
        made.moves = moves;
        made.head = head;
        return made;
    };
    const std::string headTile = "Pair VERTICAL_90: Red - No Drop, Blue - Gem";
    // Built ahead of the table because clearing the board takes a statement of its own.
    LevelContent noBoard = content({{"Single", 1.0}}, {{"Red", 1.0}}, 1, 0);
    noBoard.board.clear();
    // Without tiles or colours, nothing is generated and the head tile alone remains. Ten slots
    // less the two that draw the unset tile leave 8 tiles, closed up without gaps. An unset colour
    // still deals its tile, with an empty colour in the text. Negative moves leave the hand empty
    // although the head has a tile.
    const Case cases[] = {
        {"no tiles", content({}, {{"Red", 1.0}}, 4, 1), {headTile}, "_tilesAvailable is empty"},
        {"no colours", content({{"Pair", 1.0}}, {}, 4, 1), {headTile}, "_colorsAvailable is empty"},
        // Slots 0 and 7 draw the entry without a template.
        {"a tile entry without a template",
         content({{"Single", 0.3}, {"", 0.3}, {"Pair", 0.3}}, {{"Red", 1.0}}, 10, 0),
         {"Single HORIZONTAL_180: Red - No Drop", "Pair VERTICAL_90: Red - No Drop, Red - No Drop",
          "Pair HORIZONTAL_0: Red - No Drop, Red - No Drop", "Single HORIZONTAL_180: Red - No Drop",
          "Single VERTICAL_90: Red - No Drop", "Pair HORIZONTAL_180: Red - No Drop, Red - No Drop",
          "Single HORIZONTAL_0: Red - No Drop", "Single HORIZONTAL_180: Red - No Drop"},
         "_tilesAvailable[1].tilePrefab is not set"},
        {"a colour entry without a colour", content({{"Single", 1.0}}, {{"", 1.0}}, 2, 0),
         {"Single VERTICAL_90:  - No Drop", "Single VERTICAL_90:  - No Drop"}, "_colorsAvailable[0].color is not set"},
        {"no board", noBoard, {"Single VERTICAL_90: Red - No Drop"}, "_boardPrototype is not set; the board is empty"},
        {"negative moves", content({{"Single", 1.0}}, {{"Red", 1.0}}, -2, 1), {}, "moves is -2; the hand is left empty"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string name = "Faulty" + std::to_string(&test - cases);
        const ProceduralLevelPrototypeSO& level = WriteLevel(name, test.content);
        Engine::LogCapture log;
        const LevelPrototype prototype = level.GetLevelPrototype();
        EXPECT_EQ(HandTexts(prototype.HandSets()), test.hand);
        // A fault is logged once per build, even when several slots meet it, as with the unset
        // tile entry that two slots draw.
        EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 1U);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 R"(ProceduralLevelPrototypeSO ")" + name + R"(" (levels/)" + name + ".json): " + test.error));
    }
}

TEST_F(ProceduralLevelPrototypeSOTest, TheRangeTablesGoBackToTheSharedPoolBeforeTheCallEnds)
{
    const ProceduralLevelPrototypeSO& level = WriteLevel("Golden", Golden());
    // This first call leaves its tables in the pool, so that the second call can be measured
    // against a filled one.
    level.GetLevelPrototype();
    const Engine::ArrayPool<ProceduralLevelPrototypeSO::RangeIndex>& pool =
        Engine::ArrayPool<ProceduralLevelPrototypeSO::RangeIndex>::Shared();
    const std::size_t pooled = pool.CountPooled();
    // A lower bound is used because the pool is shared: other code in the same process may have
    // left arrays in it.
    EXPECT_GE(pooled, 2U);
    // The count must come out the same. A higher one would mean that new arrays were made instead
    // of pooled ones being used, and a lower one that arrays were taken and not given back.
    level.GetLevelPrototype();
    EXPECT_EQ(pool.CountPooled(), pooled);
}

TEST_F(ProceduralLevelPrototypeSOTest, SavingLabelsTheColourSetsOfTheHead)
{
    LevelContent content;
    content.head = 2;
    ProceduralLevelPrototypeSO& level = WriteLevel("Labels", content);
    // Called directly, without saving a file. It writes the labels into the level's own hand
    // sequence, which is read back below.
    level.BeforeSave();
    std::vector<std::string> titles;
    for (const HandSet& set : level.GetHandSequence()) {
        for (const HandColorSet& colors : set.handColorSets) {
            titles.push_back(colors._title);
        }
    }
    // Two head tiles with two blocks each give four labels, in the order of tiles and then blocks.
    EXPECT_EQ(titles, (std::vector<std::string>{"Red - No Drop", "Blue - Gem", "Red - No Drop", "Blue - No Drop"}));
}

TEST_F(ProceduralLevelPrototypeSOTest, TheLevelReportShowsTheGeneratedHand)
{
    WriteLevel("Golden", Golden());
    Engine::LogCapture log;
    // This is the hand of the golden test, so both lists have to change together. With 3 hand
    // spots, its first tile is in spot 2, the second in spot 1 and the third in spot 0; the other
    // five wait in the queue in the order they are dealt.
    const nlohmann::json expected = nlohmann::json::parse(R"({
        "source": {"type": "ProceduralLevelPrototypeSO", "name": "Golden", "path": "levels/Golden.json"},
        "moves": 8,
        "handSpots": 3,
        "goals": [{"type": "CollectableGoalSO", "asset": "Gems", "target": 4}],
        "board": {"rows": 2, "columns": 2, "keys": [["g", "-"], ["g", "gc"]]},
        "hand": [
            {"spot": 0, "tile": "Single", "orientation": "HORIZONTAL_180", "blocks": [{"color": "Red", "drop": "Gem"}]},
            {"spot": 1, "tile": "Pair", "orientation": "VERTICAL_90", "blocks": [{"color": "Blue", "drop": null}, {"color": "Red", "drop": null}]},
            {"spot": 2, "tile": "Pair", "orientation": "VERTICAL_90", "blocks": [{"color": "Red", "drop": null}, {"color": "Blue", "drop": "Gem"}]}],
        "queue": [
            {"tile": "L3", "orientation": "HORIZONTAL_180",
             "blocks": [{"color": "Blue", "drop": null}, {"color": "Red", "drop": null}, {"color": "Red", "drop": null}]},
            {"tile": "Straight3", "orientation": "HORIZONTAL_180",
             "blocks": [{"color": "Red", "drop": null}, {"color": "Red", "drop": null}, {"color": "Red", "drop": null}]},
            {"tile": "Straight3", "orientation": "HORIZONTAL_180",
             "blocks": [{"color": "Red", "drop": null}, {"color": "Red", "drop": null}, {"color": "Blue", "drop": null}]},
            {"tile": "Straight3", "orientation": "HORIZONTAL_0",
             "blocks": [{"color": "Red", "drop": null}, {"color": "Red", "drop": "Gem"}, {"color": "Blue", "drop": null}]},
            {"tile": "Pair", "orientation": "HORIZONTAL_180", "blocks": [{"color": "Red", "drop": null}, {"color": "Red", "drop": null}]}]})");
    // The tiles' anchors and turns are LevelSourceReport's own; this is about what is dealt.
    nlohmann::json shown = nlohmann::json::parse(LevelSourceReport::Show(folder.Path(), "levels/Golden.json").dump());
    for (const char* list : {"hand", "queue"}) {
        // The tiles are taken by reference, so the keys go from the report itself. Erasing a key
        // that an object does not have is no error, so the loop makes no claim about which lists
        // carry them.
        for (nlohmann::json& tile : shown[list]) {
            tile.erase("anchorBlock");
            tile.erase("turns");
        }
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace Tarnwick::Game
