/*
 * Pins how LevelSolutionPlacement::ParseList reads a line of play, a list of SPOT:TAPS:COLUMN,ROW
 * entries parted by semicolons. The tests cover accepted spellings with the values they give, the
 * exact text of the std::invalid_argument thrown for faulty entries, and the limit on the number
 * of entries. Messages count placements from 1, while hand spots are numbered from 0.
 */
#include "game/levelsource/LevelSolutionPlacement.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

struct ListCase {
    const char* text;
    std::vector<LevelSolutionPlacement> placements;
};

TEST(LevelSolutionPlacementTest, ALineOfPlayReadsAsItsPlacementsInOrder)
{
    // Blank text gives an empty list, and a semicolon after the last entry adds no placement. Taps
    // are kept modulo 4: 7 becomes 3, and 2147483647 is 4 * 536870911 + 3, so it becomes 3 as
    // well.
    const ListCase cases[] = {
        {"", {}},
        {"  ", {}},
        {"0:0:1,0", {{0, 0, 1, 0}}},
        {"1:2:3,4;0:0:-1,5", {{1, 2, 3, 4}, {0, 0, -1, 5}}},
        {" 2 : 1 : 0 , 3 ; 0:0:1,1 ;", {{2, 1, 0, 3}, {0, 0, 1, 1}}},
        // Four taps turn a tile all the way round: only the remainder is kept.
        {"0:4:1,0;1:7:0,0;0:2147483647:1,0", {{0, 0, 1, 0}, {1, 3, 0, 0}, {0, 3, 1, 0}}},
    };
    for (const ListCase& entry : cases) {
        EXPECT_EQ(LevelSolutionPlacement::ParseList(entry.text), entry.placements) << '"' << entry.text << '"';
    }
}

struct FaultCase {
    const char* text;
    const char* message;
};

TEST(LevelSolutionPlacementTest, AFaultyLineNamesTheEntryAndWhatIsWrong)
{
    // Column and row are parted at the first comma, so "1,0,2" has the row "0,2". A number too
    // large to hold is reported as not whole, and an empty entry between two others is an error.
    const FaultCase cases[] = {
        {"0:0", "placement 1: \"0:0\" is not SPOT:TAPS:COLUMN,ROW"},
        {"0:0:1,0;0:0:1", "placement 2: \"0:0:1\" is not SPOT:TAPS:COLUMN,ROW"},
        {"0:x:1,0", "placement 1: the number of taps \"x\" is not a whole number"},
        {"0:0:1,0,2", "placement 1: the row \"0,2\" is not a whole number"},
        {":0:1,0", "placement 1: the hand spot \"\" is not a whole number"},
        {"0:0:1.5,0", "placement 1: the column \"1.5\" is not a whole number"},
        {"-1:0:1,0", "placement 1: the hand spot and the number of taps cannot be negative"},
        {"0:-2:1,0", "placement 1: the hand spot and the number of taps cannot be negative"},
        {"0:0:1,0;;0:0:2,0", "placement 2 is empty"},
        {"0:0:99999999999,0", "placement 1: the column \"99999999999\" is not a whole number"},
        {"8:0:1,0", "placement 1: the hand spot 8 is past the last; a hand has at most 8 spots, numbered from 0"},
    };
    for (const FaultCase& entry : cases) {
        try {
            LevelSolutionPlacement::ParseList(entry.text);
            // Without this line, a faulty text that is read without an exception would pass
            // unnoticed.
            ADD_FAILURE() << '"' << entry.text << "\" was read";
        } catch (const std::invalid_argument& fault) {
            EXPECT_EQ(std::string(fault.what()), entry.message) << '"' << entry.text << '"';
        }
    }
}

TEST(LevelSolutionPlacementTest, ALineOfPlayHoldsAtMostAsManyPlacementsAsALevelHasMoves)
{
    std::string line;
    for (std::size_t i = 0; i < LevelSolutionPlacement::MaxPlacements; ++i) {
        line += "0:0:1,0;";
    }
    EXPECT_EQ(LevelSolutionPlacement::ParseList(line).size(), LevelSolutionPlacement::MaxPlacements);
    try {
        // The full line already ends in a semicolon, so this text adds entry 4097.
        LevelSolutionPlacement::ParseList(line + "0:0:1,0");
        ADD_FAILURE() << "a line longer than the limit was read";
    } catch (const std::invalid_argument& fault) {
        EXPECT_EQ(std::string(fault.what()), "placement 4097: a line of play holds at most 4096 placements");
    }
}

} // namespace
} // namespace Tarnwick::Game
