#include "engine/storage/MemoryKeyValueStore.h"
#include "game/journey/LevelRecords.h"
#include "game/level/StarThresholds.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Game {
namespace {

TEST(StarThresholdsTest, StarsComeFromTheMovesLeftAtTheWin)
{
    struct Case {
        StarThresholds thresholds;
        int movesLeft;
        int stars;
    };
    const Case cases[] = {
        {{0, 0}, 0, 3},   // the default: a level won only with its last move
        {{0, 0}, 5, 3},
        {{1, 2}, 0, 1},
        {{1, 2}, 1, 2},
        {{1, 2}, 2, 3},
        {{1, 2}, 9, 3},
        {{1, 2}, -3, 1},  // moves below zero count as none left
        {{2, 4}, 1, 1},   // endless, four to spare: half of them for two stars
        {{2, 4}, 3, 2},
        {{2, 4}, 4, 3},
        {{3, 1}, 2, 1},   // three stars never ask for fewer moves than two
        {{3, 1}, 3, 3},
        {{-4, -1}, 0, 3}, // thresholds below zero count as zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.thresholds.StarsFor(c.movesLeft), c.stars)
            << c.thresholds.twoStars << "/" << c.thresholds.threeStars << " with " << c.movesLeft << " left";
    }
}

TEST(LevelRecordTest, TheBestKeepsTheMostStarsAndTheFewestMoves)
{
    struct Case {
        LevelRecord before;
        LevelRecord win;
        LevelRecord after;
    };
    const Case cases[] = {
        {{}, {2, 5}, {2, 5}},
        {{2, 5}, {3, 4}, {3, 4}},
        {{3, 4}, {2, 5}, {3, 4}},
        {{2, 5}, {2, 6}, {2, 5}},
        {{1, 7}, {2, 7}, {2, 7}},
        {{3, 4}, {}, {3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.before.With(c.win), c.after) << c.before.stars << ":" << c.before.movesUsed << " + " << c.win.stars
                                                 << ":" << c.win.movesUsed;
    }
}

TEST(LevelRecordsTest, WinsAreStoredAndReadBackByANewReader)
{
    Engine::MemoryKeyValueStore store;
    {
        LevelRecords records(store);
        EXPECT_FALSE(records.Best(1).IsWon());
        EXPECT_EQ(records.RecordWin(1, {2, 5}), (LevelRecord{2, 5}));
        EXPECT_EQ(records.RecordWin(1, {3, 3}), (LevelRecord{3, 3}));
        EXPECT_EQ(records.RecordWin(12, {1, 9}), (LevelRecord{1, 9}));
        // A worse win changes nothing, levels out of range and wins without stars are refused.
        EXPECT_EQ(records.RecordWin(1, {1, 8}), (LevelRecord{3, 3}));
        EXPECT_FALSE(records.RecordWin(0, {3, 3}).IsWon());
        EXPECT_FALSE(records.RecordWin(LevelRecords::MaxLevel + 1, {3, 3}).IsWon());
        EXPECT_FALSE(records.RecordWin(5, {0, 3}).IsWon());
    }
    EXPECT_EQ(store.GetString(LevelRecords::RecordsKey, ""), "1:3:3;12:1:9");
    const LevelRecords again(store);
    EXPECT_EQ(again.Best(1), (LevelRecord{3, 3}));
    EXPECT_EQ(again.Best(12), (LevelRecord{1, 9}));
    EXPECT_FALSE(again.Best(2).IsWon());
    EXPECT_EQ(again.All().size(), 2u);
}

TEST(LevelRecordsTest, ADamagedRecordsTextLosesOnlyTheEntriesItSpoiled)
{
    struct Case {
        const char* text;
        const char* kept;  // what is written back after one more win on level 99
    };
    const Case cases[] = {
        {"", "99:1:1"},
        {"1:3:3;garbage;2:2:4", "1:3:3;2:2:4;99:1:1"},
        {"1:4:3;2:0:1;3:1:-1;4:1:4097;0:3:3;-2:3:3", "99:1:1"},
        {"1:3:3:3;2:2;3", "99:1:1"},
        {"+1:3:3; 2:3:3;3:3: 3;4:3:3x", "99:1:1"},
        {"5:2:7;5:3:9;;;", "5:3:7;99:1:1"},
        {"99999999999999999999:3:3;7:1:2", "7:1:2;99:1:1"},
        {"1000001:3:3;1000000:3:3", "99:1:1;1000000:3:3"},
        {";;;;", "99:1:1"},
    };
    for (const Case& c : cases) {
        Engine::MemoryKeyValueStore store;
        store.SetString(LevelRecords::RecordsKey, c.text);
        LevelRecords records(store);
        records.RecordWin(99, {1, 1});
        EXPECT_EQ(store.GetString(LevelRecords::RecordsKey, ""), c.kept) << c.text;
    }
}

TEST(LevelRecordsTest, HostileRecordsAreBounded)
{
    // Past the most entries read, entries are ignored; a text past the longest read is not read.
    std::string many;
    for (std::size_t level = 1; level <= LevelRecords::MaxRecords + 5; ++level) {
        many += std::to_string(level) + ":1:1;";
    }
    EXPECT_EQ(LevelRecords::Parse(many).size(), LevelRecords::MaxRecords);
    EXPECT_TRUE(LevelRecords::Parse(std::string(LevelRecords::MaxTextLength + 1, ';')).empty());

    // A value of another kind under the key reads as no records.
    Engine::MemoryKeyValueStore store;
    store.SetInt(LevelRecords::RecordsKey, 42);
    EXPECT_TRUE(LevelRecords(store).All().empty());
}

TEST(LevelRecordsTest, TheFurthestLevelReachedNeverGoesBack)
{
    Engine::MemoryKeyValueStore store;
    LevelRecords records(store);
    EXPECT_EQ(records.Reached(1), 1);
    // Saves from before the journey was kept: the stored level is the furthest reached.
    EXPECT_EQ(records.Reached(7), 7);
    records.Reach(5);
    records.Reach(3);
    EXPECT_EQ(records.Reached(1), 5) << "a replay of level 1 keeps level 5 reached";
    EXPECT_EQ(records.Reached(6), 6);

    struct Damaged {
        int stored;
        int reached;
    };
    for (const Damaged& d : {Damaged{-40, 1}, Damaged{0, 1}, Damaged{2147483647, LevelRecords::MaxLevel}}) {
        store.SetInt(LevelRecords::ReachedKey, d.stored);
        EXPECT_EQ(LevelRecords(store).Reached(1), d.reached) << d.stored;
    }
    store.SetString(LevelRecords::ReachedKey, "9");
    EXPECT_EQ(LevelRecords(store).Reached(2), 2) << "a text under the key reads as nothing reached";
}

TEST(LevelRecordsTest, ClearForgetsTheResultsAndTheFurthestLevel)
{
    Engine::MemoryKeyValueStore store;
    LevelRecords records(store);
    records.RecordWin(1, {3, 3});
    records.Reach(4);
    records.Clear();
    EXPECT_FALSE(store.HasKey(LevelRecords::RecordsKey));
    EXPECT_FALSE(store.HasKey(LevelRecords::ReachedKey));
    EXPECT_FALSE(records.Best(1).IsWon());
    EXPECT_EQ(records.Reached(1), 1);
}

} // namespace
} // namespace Tarnwick::Game
