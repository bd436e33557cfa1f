/*
 * Checks how BoardText::TryParse turns a JSON text with a "keys" list into a BoardGridPrototype,
 * and how it refuses other texts. Texts list the top row first while the grid stores the bottom
 * row first, so the tests compare through a helper that flips the rows back, and one test pins the
 * stored order directly. The failure tests look for a part of the error message and for an empty
 * grid; the last one also accepts a board of exactly the largest size.
 */
#include "game/levelsource/BoardText.h"

#include "game/level/LevelLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The grid's rows top row first, as the text writes them; a cell without a key reads "<none>"
// (the parser gives such cells an empty key).
Rows TopRowFirst(const BoardGridPrototype& grid)
{
    Rows rows;
    // Board row 0 is the bottom one, so counting down from the last row restores the order of the
    // text.
    for (int y = grid.rows - 1; y >= 0; --y) {
        std::vector<std::string> row;
        for (int x = 0; x < grid.columns; ++x) {
            const std::string& key = grid.keys[static_cast<std::size_t>(x + y * grid.columns)].key;
            // Keeps a cell without a key apart from "-", the key that fills up short rows.
            row.push_back(key.empty() ? "<none>" : key);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(BoardTextTest, ParsesRowsTopRowFirstAndFillsShorterRows)
{
    struct Case {
        const char* name;
        const char* text;
        int rows;
        int columns;
        Rows topRowFirst;
    };
    const Case cases[] = {
        {"the last text row is board row 0; a short row is filled with \"-\"", R"({"keys": [["a", "b"], ["cd"]]})", 2, 2,
         {{"a", "b"}, {"cd", "-"}}},
        {"the longest row sets the width, wherever it is", R"({"keys": [["a"], ["b", "c", "d"], []]})", 3, 3,
         {{"a", "-", "-"}, {"b", "c", "d"}, {"-", "-", "-"}}},
        {"entries that are not texts become cells without a key",
         R"({"keys": [["a", 1, null], [true, {"k": "v"}, ["x"]], [2.5, "", "z"]]})", 3, 3,
         {{"a", "<none>", "<none>"}, {"<none>", "<none>", "<none>"}, {"<none>", "<none>", "z"}}},
        {"keys of several characters and non-ASCII keys stay whole", R"({"keys": [["sgc", "\u00e9t"]]})", 1, 2,
         {{"sgc", "ét"}}},
        {"other members are ignored", R"({"name": "x", "keys": [["g"]], "more": 3})", 1, 1, {{"g"}}},
        {"no rows give an empty board", R"({"keys": []})", 0, 0, {}},
        {"empty rows give a board without columns", R"({"keys": [[], []]})", 2, 0, {{}, {}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BoardGridPrototype grid;
        // Starts non-empty so that the check below proves a successful parse clears an earlier
        // message.
        std::string error = "stale";
        ASSERT_TRUE(BoardText::TryParse(test.text, grid, error)) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(grid.rows, test.rows);
        EXPECT_EQ(grid.columns, test.columns);
        // Must stop the test on a mismatch, because TopRowFirst indexes the keys without a bounds
        // check.
        ASSERT_EQ(grid.keys.size(), static_cast<std::size_t>(test.rows * test.columns));
        EXPECT_EQ(TopRowFirst(grid), test.topRowFirst);
    }
}

TEST(BoardTextTest, CellsAreIndexedColumnPlusRowTimesColumns)
{
    BoardGridPrototype grid;
    std::string error;
    ASSERT_TRUE(BoardText::TryParse(R"({"keys": [["a", "b"], ["cd"]]})", grid, error));
    // With two columns, "a" is at x = 0, y = 1 and so at index 0 + 1 * 2 = 2; the text's last row,
    // "cd" and its filler, comes first.
    const std::vector<BoardGridPrototypeCell> expected{{"cd"}, {"-"}, {"a"}, {"b"}};
    EXPECT_EQ(grid.keys, expected);
}

TEST(BoardTextTest, ATextThatIsNoBoardFailsWithTheReasonAndAClearedGrid)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    // Row numbers in the messages count from 0 in text order, unlike board rows: in [["a"], "b"]
    // the faulty entry is row 1 of the text, though it would be board row 0.
    const Case cases[] = {
        {R"({"keys": [["a"]})", "malformed JSON"},
        {"", "malformed JSON"},
        {R"({"keys": [["a"]]} trailing)", "malformed JSON"},
        {R"([["a"]])", "not a JSON object (found array)"},
        {R"("keys")", "not a JSON object (found string)"},
        {R"({"rows": [["a"]]})", "\"keys\" is missing"},
        {R"({"keys": "a"})", "\"keys\" is not a list of rows (found string)"},
        {R"({"keys": null})", "\"keys\" is not a list of rows (found null)"},
        {R"({"keys": [["a"], "b"]})", "row 1 of \"keys\" is not a list of cell keys (found string)"},
        {R"({"keys": [["a"], {"b": 1}]})", "row 1 of \"keys\" is not a list of cell keys (found object)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        // Begins with a cell in it, as an empty grid could not show that failure clears it.
        BoardGridPrototype grid(1, 1, {{"old"}});
        std::string error;
        EXPECT_FALSE(BoardText::TryParse(test.text, grid, error));
        // Only a part of the message has to match, so the parser may add details around it.
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
        EXPECT_EQ(grid, BoardGridPrototype());
    }
}

// `count` entries of `entry`, comma-separated.
std::string Repeated(const std::string& entry, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ",") + entry;
    }
    return text;
}

TEST(BoardTextTest, ABoardBeyondTheSideLimitIsRefusedBeforeAnythingIsAllocated)
{
    struct Case {
        std::string text;
        const char* reason;
    };
    const std::string fullRow = "[" + Repeated("\"g\"", LevelLimits::MaxBoardSide) + "]";
    // The expected 65 and 64 are written out while the texts are built from MaxBoardSide, so a new
    // limit means editing these messages as well. The first text breaks the limit in both
    // directions, with 1000 rows and a row of 1000 cells, and the row count is the one reported.
    const Case cases[] = {
        // A short text for a million cells.
        {R"({"keys": [)" + Repeated("[]", 999) + ", [" + Repeated("0", 1000) + "]]}", "has 1000 rows"},
        {R"({"keys": [["g"], [)" + Repeated("0", LevelLimits::MaxBoardSide + 1) + "]]}",
         "row 1 of \"keys\" has 65 cells; a board has at most 64 columns"},
        {R"({"keys": [)" + Repeated("[]", LevelLimits::MaxBoardSide + 1) + "]}", "\"keys\" has 65 rows"},
        {R"({"keys": )" + std::string(100000, '[') + std::string(100000, ']') + "}", "nests deeper than 256"},
    };
    for (const Case& test : cases) {
        // Cut short because the nested text runs to more than 200000 characters.
        SCOPED_TRACE(test.text.substr(0, 60));
        BoardGridPrototype grid;
        std::string error;
        EXPECT_FALSE(BoardText::TryParse(test.text, grid, error));
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
        EXPECT_EQ(grid.Size(), 0);
    }
    BoardGridPrototype grid;
    std::string error;
    // The limit itself is allowed: 64 rows of 64 keys give 4096 cells.
    const std::string largest = R"({"keys": [)" + Repeated(fullRow, LevelLimits::MaxBoardSide) + "]}";
    ASSERT_TRUE(BoardText::TryParse(largest, grid, error)) << error;
    EXPECT_EQ(grid.Size(), LevelLimits::MaxBoardSide * LevelLimits::MaxBoardSide);
}

} // namespace
} // namespace Tarnwick::Game
