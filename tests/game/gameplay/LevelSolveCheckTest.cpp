/*
 * Runs LevelSolveCheck on a temporary copy of the game's content whose levels are replaced by a
 * tiny one, and compares the text of its results with the expected lines. SetUp writes the board,
 * the level and the loader; a test then adds its solution file, and sometimes more levels, before
 * it runs the check, because the check works from what is in the folder. The cases go from
 * solutions that win, through a level without a winning line and placements that fail, to a level
 * and a solution that do not belong together.
 */
#include "game/GameTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/gameplay/LevelSolveCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// The game's content with its levels replaced by one tiny level: a row of two spots between two
// terminals and a hand of one pair, won by one placement with the pair's anchor on cell (1, 0).
class LevelSolveCheckTest : public ::testing::Test {
protected:
    // Runs once per test suite, not per test. BrokenSolutionTest inherits it as a suite of its
    // own, so both registrations can run twice in one process and must bear that.
    static void SetUpTestSuite()
    {
        RegisterGameTypes();
        RegisterGameplayTypes();
    }

    void SetUp() override
    {
        std::filesystem::copy(TARNWICK_CONTENT_DIR, folder.Path(), std::filesystem::copy_options::recursive);
        // The shipped solutions go too, as they would be reported as strays. The goals, tiles and
        // colors stay, because the JSON below refers to them.
        std::filesystem::remove_all(folder.Path() / "levels");
        // Keys run from column 0, so "L g g L" puts the two spots at columns 1 and 2 of row 0. The
        // same row stands twice, as JSON inside a string and as a grid, and both must agree.
        folder.Write("levels/boards/Tiny.json", R"({"$type": "BoardPrototypeSO", "_board": "{\"keys\": [[\"L\", \"g\", \"g\", \"L\"]]}",
            "_grid": {"rows": 1, "columns": 4, "keys": [{"key": "L"}, {"key": "g"}, {"key": "g"}, {"key": "L"}]}})");
        folder.Write("levels/Tiny.json", R"({"$type": "HandMadeLevelPrototypeSO", "_handSpots": 1, "moves": 1,
            "_goals": [{"GoalPrototype": {"$ref": "goals/MatchGoal.json"}, "target": 1}],
            "_boardPrototype": {"$ref": "levels/boards/Tiny.json"},
            "_handSequence": [{"tile": {"$ref": "tiles/Pair.json"},
                               "handColorSets": [{"Color": {"$ref": "colors/Blue.json"}}, {"Color": {"$ref": "colors/Blue.json"}}]}]})");
        // The position in this list gives the level its number: Tiny comes first and is reported
        // as level 1.
        folder.Write("levels/LevelLoader.json",
                     R"({"$type": "LevelLoaderServiceSO", "_levels": [{"$ref": "levels/Tiny.json"}]})");
    }

    // Both level and placements are pasted in as raw JSON: level is a whole value such as a $ref
    // object, placements the inside of the array, so an empty text gives a solution without
    // placements.
    void WriteSolution(const std::string& name, const std::string& level, const std::string& placements)
    {
        folder.Write("levels/solutions/" + name + ".json", R"({"$type": "LevelSolutionSO", "_level": )" + level +
                                                               R"(, "_placements": [)" + placements + "]}");
    }

    std::vector<std::string> Check() const
    {
        std::vector<std::string> lines;
        for (const LevelSolveResult& result : LevelSolveCheck(folder.Path()).Run()) {
            lines.push_back(result.Text());
        }
        return lines;
    }

    // Each test has its own fixture object and so its own folder; no solution is left over for the
    // next test.
    Engine::TemporaryFolder folder;
};

const char* const Tiny = R"({"$ref": "levels/Tiny.json"})";

// The known solution wins, then the solver proves the level and its own line wins in the scene.
const char* const SolvedAndProven = "level 1: solved in 1 move; proven winnable in 1 placements (difficulty ";

// Compares only the beginning, since the difficulty figure that follows is not fixed here. A text
// shorter than start compares unequal and does not throw.
bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

TEST_F(LevelSolveCheckTest, AKnownSolutionIsPlayedInTheRealSceneToTheWin)
{
    WriteSolution("Tiny", Tiny, R"({"handSpot": 0, "taps": 0, "column": 1, "row": 0})");
    const std::vector<std::string> lines = Check();
    // Stops the test here when the count is wrong, before lines[0] could read past the end of an
    // empty vector.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(StartsWith(lines[0], SolvedAndProven)) << lines[0];
}

// Column 2 without taps is the OffTheSpots case below and fails, so this win depends on the two
// taps being carried out: the pair then covers columns 2 and 1.
TEST_F(LevelSolveCheckTest, ATurnedTileIsTurnedByTapsBeforeItIsPlaced)
{
    // Two quarter turns lay the pair the other way round: its anchor then stands on the right.
    WriteSolution("Tiny", Tiny, R"({"handSpot": 0, "taps": 2, "column": 2, "row": 0})");
    const std::vector<std::string> lines = Check();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(StartsWith(lines[0], SolvedAndProven)) << lines[0];
}

TEST_F(LevelSolveCheckTest, ALevelBuiltFromItsNumberThatCannotBeWonFails)
{
    // A procedural level after the hand-made one: one move, but its match needs two singles.
    WriteSolution("Tiny", Tiny, R"({"handSpot": 0, "taps": 0, "column": 1, "row": 0})");
    folder.Write("levels/Stuck.json", R"({"$type": "ProceduralLevelPrototypeSO", "_handSpots": 1, "moves": 1,
        "_goals": [{"GoalPrototype": {"$ref": "goals/MatchGoal.json"}, "target": 1}],
        "_boardPrototype": {"$ref": "levels/boards/Tiny.json"},
        "_colorsAvailable": [{"color": {"$ref": "colors/Blue.json"}, "probability": 1.0}],
        "_tilesAvailable": [{"probability": 1.0, "tilePrefab": {"$ref": "tiles/Single.json"}}],
        "_randomSeed": "stuck"})");
    folder.Write("levels/LevelLoader.json", R"({"$type": "LevelLoaderServiceSO",
        "_levels": [{"$ref": "levels/Tiny.json"}, {"$ref": "levels/Stuck.json"}]})");
    std::vector<std::string> lines;
    // Check() passes no level count, so the check is built here with 3. The loader lists two
    // levels, and level 3 is built from the last entry again, which is why Stuck is reported
    // twice.
    for (const LevelSolveResult& result : LevelSolveCheck(folder.Path(), 3).Run()) {
        lines.push_back(result.Text());
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(StartsWith(lines[0], SolvedAndProven)) << lines[0];
    EXPECT_EQ(lines[1], "level 2 (levels/Stuck.json): the solver finds no winning line");
    EXPECT_EQ(lines[2], "level 3 (levels/Stuck.json): the solver finds no winning line");
}

// One failing solution: name becomes the test's name and must be unique and made of letters and
// digits, placements goes to WriteSolution, and report is the text after the level's prefix.
struct BrokenCase {
    const char* name;
    const char* placements;
    const char* report;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenSolutionTest : public LevelSolveCheckTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSolutionTest, IsReportedWithThePlacementThatFailedAndWhy)
{
    WriteSolution("Tiny", Tiny, GetParam().placements);
    EXPECT_EQ(Check(), std::vector<std::string>{std::string("level 1 (levels/Tiny.json): ") + GetParam().report});
}

// Unturned on column 2 the pair would cover columns 2 and 3, and 3 is a terminal. One tap stands
// it across the only row, so half of it has no cell. The hand has one spot, so 0 is its only
// index.
INSTANTIATE_TEST_SUITE_P(
    Solutions, BrokenSolutionTest,
    ::testing::Values(
        BrokenCase{"OffTheSpots", R"({"handSpot": 0, "taps": 0, "column": 2, "row": 0})",
                   "placement 1 of 1 (hand spot 0, 0 taps, cell (2, 0)): the tile does not fit there and went back to the "
                   "hand"},
        BrokenCase{"NoSuchSpot", R"({"handSpot": 2, "taps": 0, "column": 1, "row": 0})",
                   "placement 1 of 1 (hand spot 2, 0 taps, cell (1, 0)): the hand has no spot 2"},
        BrokenCase{"TurnedAcross", R"({"handSpot": 0, "taps": 1, "column": 1, "row": 0})",
                   "placement 1 of 1 (hand spot 0, 1 tap, cell (1, 0)): the tile does not fit there and went back to the "
                   "hand"},
        BrokenCase{"TooFewPlacements", "", "the level was neither completed nor failed after all 0 placements"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(LevelSolveCheckTest, AHandMadeLevelWithoutASolutionAndAStraySolutionBothFail)
{
    // Spare is a hand-made level with a file of its own, but SetUp's loader does not list it, so
    // it gets no number and its solution is reported by file.
    folder.Write("levels/Spare.json", R"({"$type": "HandMadeLevelPrototypeSO", "_boardPrototype": {"$ref": "levels/boards/Tiny.json"}})");
    WriteSolution("Spare", R"({"$ref": "levels/Spare.json"})", "");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "level 1 (levels/Tiny.json): no known solution (none under levels/solutions/ names this level)",
                           "solution (levels/solutions/Spare.json): the solution's level levels/Spare.json is not a "
                           "hand-made level of the loader"}));
}

} // namespace
} // namespace Tarnwick::Game
