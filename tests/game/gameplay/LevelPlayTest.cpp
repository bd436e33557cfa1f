/*
 * Plays shipped levels through the headless gameplay scene and checks what each placement reports,
 * how a level ends and what its buttons lead to. A test builds a LevelPlay on the content folder,
 * starts it, then feeds it placements made of hand spot, taps, column and row. Expected values are
 * literals or come from the level's own source report and solution file, so the played scene is
 * held against its data. A level's end is waited for before its reported outcome is read and its
 * buttons are pressed.
 */
#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"
#include "game/levelsource/LevelSourceReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game {
namespace {

// Plays the game's own levels in the real gameplay scene, headless. Level 1 is a row of three
// spots between two terminals with three blue singles in hand and three moves; level 2 is a row
// of four spots with two blue pairs in hand spots 1 and 2 and two moves.
class LevelPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    // Reads a level's stored solution as placements in playing order. A file that cannot be opened
    // gives the parser empty input, which throws, so the test fails instead of playing an empty
    // list.
    static std::vector<LevelSolutionPlacement> Solution(int level)
    {
        char name[32];
        // The number is padded to two digits: level 3 reads Level03.json.
        std::snprintf(name, sizeof name, "Level%02d.json", level);
        std::ifstream file(std::filesystem::path(TARNWICK_CONTENT_DIR) / "levels" / "solutions" / name);
        const nlohmann::json solution = nlohmann::json::parse(file);
        std::vector<LevelSolutionPlacement> placements;
        for (const nlohmann::json& entry : solution.at("_placements")) {
            // The fields are filled by position, so this order has to match the struct's. A
            // missing key throws rather than leaving a zero that would play as a real spot or
            // cell.
            placements.push_back({entry.at("handSpot"), entry.at("taps"), entry.at("column"), entry.at("row")});
        }
        return placements;
    }

    static std::vector<std::string> Lines(const std::vector<PlacementReport>& reports)
    {
        std::vector<std::string> lines;
        for (const PlacementReport& report : reports) {
            lines.push_back(report.ToJson().dump());
        }
        return lines;
    }
};

TEST_F(LevelPlayTest, EachPlacementReportsTheBoardTheMatchTheMovesTheGoalsAndTheOutcome)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 1);
    ASSERT_EQ(play.Start(), "");
    EXPECT_EQ(play.GetSource(), "levels/Level01.json");
    std::vector<PlacementReport> reports;
    // An entry reads handSpot:taps:column,row, so 1:0:2,0 puts the tile of hand spot 1, unturned,
    // on column 2 of row 0.
    for (const LevelSolutionPlacement& placement : LevelSolutionPlacement::ParseList("0:0:1,0;1:0:2,0;2:0:3,0")) {
        reports.push_back(play.Place(placement));
    }
    ASSERT_EQ(reports.size(), 3u);
    // The ordered type keeps keys as they were written. Plain json sorts them by name, which would
    // put "current" before "kind" and break the goals comparison below.
    const nlohmann::ordered_json first = nlohmann::ordered_json::parse(Lines(reports)[0]);
    EXPECT_EQ(first.at("placed"), true);
    // Success is an empty fault string in the struct but null in the JSON.
    EXPECT_TRUE(first.at("fault").is_null());
    EXPECT_EQ(first.at("board").dump(), R"([{"cell":[1,0],"color":"colors/Blue.json"}])");
    EXPECT_EQ(first.at("removed").dump(), "[]");
    EXPECT_EQ(first.at("movesLeft"), 2);
    EXPECT_EQ(first.at("goals").dump(), R"([{"kind":"matches","target":null,"current":0,"goal":1}])");
    EXPECT_EQ(first.at("outcomes").dump(), "[]");

    const PlacementReport& last = reports[2];
    EXPECT_TRUE(last.placed);
    EXPECT_TRUE(last.board.empty()) << "the match cleared the row";
    // The terminals at columns 0 and 4 get sweep stages but are not among the removed cells, hence
    // three here and five stages below.
    ASSERT_EQ(last.removed.size(), 3u);
    EXPECT_EQ(last.removed[0].column, 1);
    EXPECT_EQ(last.removed[2].column, 3);
    // One stage per column of the board, terminals included, in sweep order and frame order.
    ASSERT_EQ(last.stages.size(), 5u);
    for (std::size_t index = 0; index < last.stages.size(); ++index) {
        // Stages 0 and 4 pass over the terminals and clear nothing; stages 1 to 3 each clear the
        // spot in the column of the same number.
        const bool spot = index >= 1 && index <= 3;
        ASSERT_EQ(last.stages[index].cells.size(), spot ? 1u : 0u) << "stage " << index;
        if (spot) {
            EXPECT_EQ(last.stages[index].cells[0].column, static_cast<int>(index));
        }
        if (index > 0) {
            EXPECT_GT(last.stages[index].frame, last.stages[index - 1].frame);
        }
    }
    EXPECT_EQ(last.movesLeft, 0);
    ASSERT_EQ(last.goals.size(), 1u);
    EXPECT_EQ(last.goals[0].current, 1);
    // The outcome is already in the report that Place returns, with no wait for the level's end.
    EXPECT_EQ(last.outcomes, std::vector<std::string>{"completed"});
}

TEST_F(LevelPlayTest, EachPlacementReportsTheHandBySpotAndTheQueueInTheOrderLevelShowGives)
{
    // Procedural05 (as level 25) deals three tiles and queues eleven; the third queued tile carries a gem.
    const nlohmann::ordered_json shown = LevelSourceReport::Show(TARNWICK_CONTENT_DIR, "levels/Procedural05.json", 25);
    LevelPlay play(TARNWICK_CONTENT_DIR, 25, "levels/Procedural05.json");
    ASSERT_EQ(play.Start(), "");
    const PlacementReport report = play.Place({1, 0, 2, 0});
    ASSERT_TRUE(report.placed) << report.fault;

    // The hand has one entry per spot, filled or not, so emptying spot 1 does not shift the tile
    // of spot 2.
    ASSERT_EQ(report.hand.size(), 3u);
    EXPECT_FALSE(report.hand[1].has_value()) << "the placed tile's spot stays empty until the hand is refilled";
    for (const std::size_t spot : {std::size_t{0}, std::size_t{2}}) {
        ASSERT_TRUE(report.hand[spot].has_value()) << spot;
        EXPECT_EQ(report.hand[spot]->tile, shown.at("hand").at(spot).at("tile")) << spot;
        EXPECT_EQ(report.hand[spot]->orientation, shown.at("hand").at(spot).at("orientation")) << spot;
    }
    // The emptied spot has not drawn from the queue yet, so the lengths agree and index 0 is still
    // the source's first queued tile.
    ASSERT_EQ(report.queue.size(), shown.at("queue").size());
    for (std::size_t index = 0; index < report.queue.size(); ++index) {
        const nlohmann::ordered_json& queued = shown.at("queue").at(index);
        EXPECT_EQ(report.queue[index].tile, queued.at("tile")) << index;
        EXPECT_EQ(report.queue[index].orientation, queued.at("orientation")) << index;
        ASSERT_EQ(report.queue[index].blocks.size(), queued.at("blocks").size()) << index;
        for (std::size_t block = 0; block < report.queue[index].blocks.size(); ++block) {
            // A block that carries nothing has an empty string in the report and a null drop in
            // the source.
            EXPECT_EQ(report.queue[index].blocks[block].carries.empty(), queued.at("blocks").at(block).at("drop").is_null())
                << index << " " << block;
        }
    }
    EXPECT_EQ(report.queue.at(2).blocks.at(0).carries, "collectables/Gem.json");
    // Searching backwards from position 0 can match only at the front, so a result of 0 means the
    // path begins with colors/.
    EXPECT_EQ(report.queue.at(2).blocks.at(0).color.rfind("colors/", 0), 0u);
    const nlohmann::ordered_json json = report.ToJson();
    // In the JSON too, the empty spot keeps its place and number, with a null tile.
    EXPECT_TRUE(json.at("hand").at(1).at("tile").is_null());
    EXPECT_EQ(json.at("hand").at(1).at("spot"), 1);
    EXPECT_EQ(json.at("queue").at(2).at("blocks").at(0).at("carries"), "collectables/Gem.json");
}

TEST_F(LevelPlayTest, ATilesBlocksLandOnTheNamedAnchorCellPlusTheOffsetsLevelShowGivesForItsTaps)
{
    // Level17's hand (the file, whatever its place in the list): an L3 in spot 0, a Line3 in spot 1 and a T4 in spot 2, over a cross of spots.
    const nlohmann::ordered_json shown = LevelSourceReport::Show(TARNWICK_CONTENT_DIR, "levels/Level17.json");
    struct Case {
        LevelSolutionPlacement placement;
    };
    // Each hand tile is tried once, with one, two or three taps: {1, 3, 2, 2} is the Line3 tapped
    // three times and anchored at column 2, row 2.
    const Case cases[] = {{{0, 1, 2, 3}}, {{2, 2, 2, 3}}, {{1, 3, 2, 2}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.placement.Describe());
        // Taps serve as the index into the turns, so entry 3 lists the cells after three taps.
        // With anchor 2,3 an offset of 0,1 would mean cell 2,4.
        const nlohmann::ordered_json& turn =
            shown.at("hand").at(static_cast<std::size_t>(test.placement.handSpot)).at("turns").at(
                static_cast<std::size_t>(test.placement.taps));
        std::vector<std::pair<int, int>> expected;
        for (const nlohmann::ordered_json& offset : turn.at("cells")) {
            expected.emplace_back(test.placement.column + offset.at(0).get<int>(), test.placement.row + offset.at(1).get<int>());
        }
        // A new play for each case keeps blocks of the previous tile off the board, where they
        // would be counted as landed.
        LevelPlay play(TARNWICK_CONTENT_DIR, 17, "levels/Level17.json");
        ASSERT_EQ(play.Start(), "");
        const PlacementReport report = play.Place(test.placement);
        ASSERT_TRUE(report.placed) << report.fault;
        EXPECT_EQ(report.fault, "");
        std::vector<std::pair<int, int>> landed;
        for (const PlacementReport::BoardBlock& block : report.board) {
            landed.emplace_back(block.cell.column, block.cell.row);
        }
        // The upright Line3 joins the two top-to-bottom terminals and is swept at once.
        for (const PlacementReport::Cell& cell : report.removed) {
            // Without the removed cells the Line3 case would find none of its three cells on the
            // board.
            landed.emplace_back(cell.column, cell.row);
        }
        // Offsets, board and removed cells follow their own orders, so both lists are sorted by
        // column, then row. Duplicates survive sorting, so a cell reported twice still fails the
        // comparison.
        std::sort(expected.begin(), expected.end());
        std::sort(landed.begin(), landed.end());
        EXPECT_EQ(landed, expected);
    }
}

TEST_F(LevelPlayTest, APlacementThatCannotBeMadeSaysWhyAndSpendsNothing)
{
    struct Case {
        const char* moves;
        const char* fault;
    };
    // Column 0 holds a terminal, not a spot, so the board turns the first tile down; the second
    // names a spot beyond the three that level 1 deals.
    const Case cases[] = {
        {"0:0:0,0", "the tile does not fit there and went back to the hand"},
        {"7:0:1,0", "the hand has no spot 7"},
    };
    for (const Case& entry : cases) {
        LevelPlay play(TARNWICK_CONTENT_DIR, 1);
        ASSERT_EQ(play.Start(), "");
        const PlacementReport report = play.Place(LevelSolutionPlacement::ParseList(entry.moves).at(0));
        EXPECT_FALSE(report.placed) << entry.moves;
        EXPECT_EQ(report.fault, entry.fault) << entry.moves;
        EXPECT_TRUE(report.board.empty()) << entry.moves;
        EXPECT_EQ(report.movesLeft, 3) << entry.moves;
    }
}

TEST_F(LevelPlayTest, ASourceGivenByPathIsPlayedInTheLevelNumbersPlace)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 1, "levels/Level02.json");
    ASSERT_EQ(play.Start(), "");
    // The numbers tell the two levels apart: level 2's pair covers two cells and leaves 1 of 2
    // moves, where level 1's single would cover one and leave 2 of 3.
    const PlacementReport report = play.Place({1, 0, 1, 0});
    EXPECT_TRUE(report.placed) << report.fault;
    EXPECT_EQ(report.board.size(), 2u) << "level 2's pair";
    EXPECT_EQ(report.movesLeft, 1);

    LevelPlay missing(TARNWICK_CONTENT_DIR, 1, "levels/NoSuchLevel.json");
    // Only Start is expected to throw; constructing the play with a path that does not exist has
    // to succeed.
    EXPECT_THROW(missing.Start(), std::exception);
}

TEST_F(LevelPlayTest, LevelsOneToThreeAreWonInARowFromAFreshStoreThroughTheNextLevelButton)
{
    // One play runs through all three levels, so the progress stored by one win is what the next
    // level starts from.
    LevelPlay play(TARNWICK_CONTENT_DIR, 1);
    ASSERT_EQ(play.Start(), "");
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(play.GetLevel(), level);
        for (const LevelSolutionPlacement& placement : Solution(level)) {
            const PlacementReport report = play.Place(placement);
            ASSERT_EQ(report.fault, "") << "level " << level << ", " << placement.Describe();
        }
        play.WaitForEnd();
        ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Completed) << "level " << level;
        // The win itself stores the number, before the button is pressed. Pressing it adds nothing
        // more: after the third win 4 is stored, and it is still 4 below.
        EXPECT_EQ(play.GetStoredLevel(), level + 1) << "a completed level stores the next number";
        ASSERT_EQ(play.PressButton("Next level"), "") << "level " << level;
    }
    EXPECT_EQ(play.GetLevel(), 4) << "the scene came back with level 4";
    EXPECT_EQ(play.GetStoredLevel(), 4);
}

TEST_F(LevelPlayTest, ALostLevelIsPlayedAgainThroughTheRetryButton)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 2);
    ASSERT_EQ(play.Start(), "");
    // A pair on the middle two spots leaves one free spot at each end: the other pair fits nowhere.
    const PlacementReport last = play.Place({1, 0, 2, 0});
    ASSERT_EQ(last.fault, "");
    // One of the two moves is still left, so the loss comes from the lack of room and not from the
    // move count.
    EXPECT_EQ(last.outcomes, std::vector<std::string>{"no more movements"});
    play.WaitForEnd();
    ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Failed);
    // PressButton returns the reason when it cannot press and an empty string when it did. A lost
    // level must not offer the next one.
    EXPECT_EQ(play.PressButton("Next level"), "no button \"Next level\" is on screen");
    ASSERT_EQ(play.PressButton("Try again"), "");
    EXPECT_EQ(play.GetLevel(), 2);
    // Two moves less this one. Had the lost try's count been kept, 0 would be left.
    EXPECT_EQ(play.Place({1, 0, 1, 0}).movesLeft, 1) << "the level starts afresh";
}

} // namespace
} // namespace Tarnwick::Game
