/*
 * Checks how a procedural level turns its tile and colour weights into inclusive integer ranges,
 * and how a drawn value is mapped back to an entry. The level lays the ranges end to end from 0
 * into a table the caller owns and returns the highest value covered; the lookup then searches a
 * given number of those entries. Most tests build the level in memory from bare weights, while the
 * one on oversized tables loads it from a file so that the error can name the asset. Weights or
 * tables that can't be used as they stand are expected to be logged, but a range table that is too
 * short throws.
 */
#include "ProceduralLevelTestSupport.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game {
namespace {

using ProceduralTesting::LevelContent;
using ProceduralTesting::ProceduralLevelTest;
using RangeIndex = ProceduralLevelPrototypeSO::RangeIndex;
using RangeTable = std::array<RangeIndex, ProceduralLevelPrototypeSO::RangeTableLength>;

class ProceduralRangeTableTest : public ProceduralLevelTest {
protected:
    // A level whose tile and colour tables both hold the weights.
    static std::shared_ptr<ProceduralLevelPrototypeSO> LevelWithWeights(const std::vector<float>& weights)
    {
        // The entries keep a null tile and a null colour, so the results depend on the weights
        // alone.
        auto level = std::make_shared<ProceduralLevelPrototypeSO>();
        std::vector<ProceduralLevelPrototypeSO::TileSet> tiles;
        std::vector<ProceduralLevelPrototypeSO::ColorSet> colors;
        for (const float weight : weights) {
            // The two entry types take their members in opposite order: the weight comes first for
            // a tile and second for a colour.
            tiles.push_back({weight, nullptr});
            colors.push_back({nullptr, weight});
        }
        level->SetTilesAvailable(std::move(tiles));
        level->SetColorsAvailable(std::move(colors));
        return level;
    }

    // Turns the first `count` entries into min/max pairs that compare as one vector, and checks on
    // the way that each entry's index is its own position. `count` must not exceed the table's
    // length, as the access is unchecked.
    static std::vector<std::pair<int, int>> Ranges(const RangeTable& table, std::size_t count)
    {
        std::vector<std::pair<int, int>> ranges;
        for (std::size_t entry = 0; entry < count; ++entry) {
            EXPECT_EQ(table[entry].index, static_cast<int>(entry));
            ranges.emplace_back(table[entry].range.min, table[entry].range.max);
        }
        return ranges;
    }
};

TEST_F(ProceduralRangeTableTest, EachWeightOwnsItsRoundedTenfoldPlusOneValuesAfterThePreviousRange)
{
    struct Case {
        const char* name;
        std::vector<float> weights;
        std::vector<std::pair<int, int>> ranges;
        // The inclusive end of the last range, which the fill returns. For 0.5, 0.3 and 0.2 the
        // ranges hold 6, 4 and 3 values, 13 in all, so it is 12.
        int top;
    };
    const Case cases[] = {
        {"three weights", {0.5f, 0.3f, 0.2f}, {{0, 5}, {6, 9}, {10, 12}}, 12},
        {"one weight of 1", {1.0f}, {{0, 10}}, 10},
        {"a weight of 0 between others owns one value", {0.3f, 0.0f, 0.2f}, {{0, 3}, {4, 4}, {5, 7}}, 7},
        {"a last weight of 0 owns only the top value", {0.2f, 0.0f}, {{0, 2}, {3, 3}}, 3},
        // 0.25f × 10 is 2.5 (ties to even: 2); 0.35f × 10 is 3.5f in single precision (4, where the
        // exact 3.4999999 would give 3); 0.05f × 10 is 0.5f (0, where the exact 0.5000000075 would
        // give 1).
        {"single precision, ties to even", {0.25f, 0.35f, 0.05f}, {{0, 2}, {3, 7}, {8, 8}}, 8},
        {"weights above 1", {2.5f, 1.5f}, {{0, 25}, {26, 41}}, 41},
        {"the largest weight", {1000000.0f, 1000000.0f}, {{0, 10000000}, {10000001, 20000001}}, 20000001},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto level = LevelWithWeights(test.weights);
        RangeTable tiles{};
        RangeTable colors{};
        // A new capture for each case keeps the final check for an empty log from seeing another
        // case's messages.
        Engine::LogCapture log;
        EXPECT_EQ(level->FillTileRangeArray(tiles), test.top);
        EXPECT_EQ(level->FillColorRangeArray(colors), test.top);
        EXPECT_EQ(Ranges(tiles, test.weights.size()), test.ranges);
        EXPECT_EQ(Ranges(colors, test.weights.size()), test.ranges);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(ProceduralRangeTableTest, TheLookupGivesTheFirstRangeOfTheGivenLengthThatHoldsTheValue)
{
    // These weights give the ranges [0, 5], [6, 9] and [10, 12], which the cases below look up.
    const auto level = LevelWithWeights({0.5f, 0.3f, 0.2f});
    RangeTable table{};
    level->FillTileRangeArray(table);
    struct Case {
        int value;
        int length;
        int index;
    };
    const Case cases[] = {
        {0, 3, 0}, {5, 3, 0}, {6, 3, 1}, {9, 3, 1}, {10, 3, 2}, {12, 3, 2}, // range ends belong to the range
        {13, 3, -1}, {-1, 3, -1},                                         // outside every range
        {10, 2, -1}, {6, 2, 1}, {0, 0, -1}, {0, -1, -1},                  // only the first `length` ranges
        {12, 99, 2},                                                      // a length past the table
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("value " + std::to_string(test.value) + ", length " + std::to_string(test.length));
        // The span is cut to the three filled entries, so a length of 99 runs past its end and the
        // search has to stop at the span's own size.
        EXPECT_EQ(ProceduralLevelPrototypeSO::GetRandomRangeIndex(test.value, std::span<const RangeIndex>(table.data(), 3),
                                                                  test.length),
                  test.index);
    }
    // Unused entries of a rented table read as [0, 0] → 0; the length keeps them out.
    EXPECT_EQ(ProceduralLevelPrototypeSO::GetRandomRangeIndex(0, table, 0), -1);
}

TEST_F(ProceduralRangeTableTest, MoreThanSixteenEntriesUseTheFirstSixteenAndNameTheAssetAndField)
{
    LevelContent content;
    content.tiles.assign(17, {"Single", 0.1});
    content.colors.assign(20, {"Red", 0.1});
    // The level is loaded before the capture starts, so the two errors counted below come from the
    // fills.
    const ProceduralLevelPrototypeSO& level = WriteLevel("Wide", content);
    RangeTable tiles{};
    RangeTable colors{};
    Engine::LogCapture log;
    // A weight of 0.1 rounds to 1 and owns two values. The sixteen entries used cover 32 values, 0
    // to 31, and the last one gets [30, 31].
    EXPECT_EQ(level.FillTileRangeArray(tiles), 31);
    EXPECT_EQ(level.FillColorRangeArray(colors), 31);
    EXPECT_EQ(tiles.back().range, Framework::IntRange(30, 31));
    EXPECT_EQ(tiles.back().index, 15);
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 2U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, R"(ProceduralLevelPrototypeSO "Wide" (levels/Wide.json): )"
                                                      "_tilesAvailable holds 17 entries, more than the 16"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_colorsAvailable holds 20 entries, more than the 16"));
}

TEST_F(ProceduralRangeTableTest, AnEmptyTableHasTopZeroAndIsReported)
{
    const auto level = LevelWithWeights({});
    RangeTable table{};
    Engine::LogCapture log;
    // A single weight of 0 would also end at 0, with the range [0, 0], so the return value alone
    // doesn't reveal an empty table; the error does.
    EXPECT_EQ(level->FillTileRangeArray(table), 0);
    EXPECT_EQ(level->FillColorRangeArray(table), 0);
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 2U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_tilesAvailable is empty"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_colorsAvailable is empty"));
}

TEST_F(ProceduralRangeTableTest, AWeightThatIsNegativeTooLargeOrNotANumberCountsAsZeroAndIsReported)
{
    // 1000001 lies just above 1000000, the largest weight accepted without an error in the first
    // test.
    const float weights[] = {-1.0f, 1000001.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
    for (const float weight : weights) {
        SCOPED_TRACE(weight);
        const auto level = LevelWithWeights({0.2f, weight, 0.2f});
        RangeTable table{};
        Engine::LogCapture log;
        EXPECT_EQ(level->FillTileRangeArray(table), 6);
        // The bad entry isn't dropped: it keeps the single value 3, so the entry after it stays at
        // index 2 with [4, 6].
        EXPECT_EQ(Ranges(table, 3), (std::vector<std::pair<int, int>>{{0, 2}, {3, 3}, {4, 6}}));
        EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 1U);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_tilesAvailable[1].probability is "));
    }
}

TEST_F(ProceduralRangeTableTest, ARangeTableShorterThanSixteenEntriesIsRefused)
{
    const auto level = LevelWithWeights({0.5f});
    // Four entries would be enough for the one weight, so the refusal depends on the table's
    // length and not on how many entries the level has.
    std::array<RangeIndex, 4> table{};
    EXPECT_THROW(level->FillTileRangeArray(table), std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Game
