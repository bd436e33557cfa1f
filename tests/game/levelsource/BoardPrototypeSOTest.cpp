/*
 * Covers how a board asset mounts its text into a grid and remembers the hash of that text.
 * Mounting compares hashes first, so an unchanged text leaves the grid alone, and a text that does
 * not parse leaves both grid and hash as they were. The first fixture builds assets in code; the
 * second works on files, where a bake writes the mounted result into the JSON.
 */
#include "LevelSourceTestSupport.h"

#include "engine/assets/ContentBaker.h"
#include "engine/log/LogCapture.h"
#include "framework/text/TextHash.h"
#include "game/levelsource/BoardPrototypeSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tarnwick::Game {
namespace {

using LevelSourceTesting::LevelSourceTest;

const std::string TwoRows = R"({"keys": [["a", "b"], ["cd"]]})";

// The board of TwoRows.
BoardGridPrototype TwoRowsGrid()
{
    // Row 0 is the bottom row, so the last row of the text comes first. Its second cell is absent
    // from the text and is filled with a dash at index 1.
    return BoardGridPrototype(2, 2, {{"cd"}, {"-"}, {"a"}, {"b"}});
}

std::shared_ptr<BoardPrototypeSO> NewBoard(const std::string& text)
{
    // The text is set but not mounted, so a test has to call MountGrid before the grid reflects
    // it. The name is what the warnings quote.
    auto board = std::make_shared<BoardPrototypeSO>();
    board->SetName("Board");
    board->SetBoardText(text);
    return board;
}

// Board assets made in code; the types are registered so that logs name them.
class BoardPrototypeSOTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LevelSourceTesting::RegisterTestTypes(); }
};

TEST_F(BoardPrototypeSOTest, TheDefaultTextIsAFiveByFiveBoardOfGThatIsParsedOnTheFirstMount)
{
    BoardPrototypeSO board;
    EXPECT_EQ(board.GetBoardText(), BoardPrototypeSO::DefaultBoard);
    EXPECT_EQ(board.GetBoard(), BoardGridPrototype());
    // The hash before the first mount is -1, so the default text counts as not yet parsed even
    // though nobody set it.
    EXPECT_EQ(board.GetBoardHash(), -1);

    board.MountGrid();
    EXPECT_EQ(board.GetBoard(), BoardGridPrototype(5, 5, std::vector<BoardGridPrototypeCell>(25, {"g"})));
    EXPECT_EQ(board.GetBoardHash(), Framework::TextHash::Of(BoardPrototypeSO::DefaultBoard));
}

TEST_F(BoardPrototypeSOTest, MountingParsesTheTextAndStoresItsHash)
{
    const auto board = NewBoard(TwoRows);
    board->MountGrid();
    EXPECT_EQ(board->GetBoard(), TwoRowsGrid());
    EXPECT_EQ(board->GetBoardHash(), Framework::TextHash::Of(TwoRows));
}

TEST_F(BoardPrototypeSOTest, TheSameTextIsNotParsedAgainButAChangedOneIs)
{
    const auto board = NewBoard(TwoRows);
    board->MountGrid();
    // No text in this test produces this grid, so finding it after the next mount proves that no
    // parse took place.
    const BoardGridPrototype marked(1, 1, {{"marked"}});
    board->SetBoard(marked);

    board->MountGrid();
    EXPECT_EQ(board->GetBoard(), marked) << "an unchanged hash leaves the grid untouched";

    board->SetBoardText(R"({"keys": [["x"]]})");
    board->MountGrid();
    EXPECT_EQ(board->GetBoard(), BoardGridPrototype(1, 1, {{"x"}}));
}

TEST_F(BoardPrototypeSOTest, ATextThatDoesNotParseKeepsTheOldGridAndHashAndWarnsOnce)
{
    const auto board = NewBoard(TwoRows);
    board->MountGrid();
    const std::int32_t hash = board->GetBoardHash();

    // The texts fail as unclosed JSON, as an object without keys and as a row that is a number.
    // Each round can expect the grid of TwoRows because the failure before it changed nothing.
    for (const std::string text : {R"({"keys": [["a"])", R"({"rows": []})", R"({"keys": [["a"], 3]})"}) {
        SCOPED_TRACE(text);
        board->SetBoardText(text);
        // Opened anew for each text, so the count of one entry belongs to this mount alone.
        Engine::LogCapture log;
        board->MountGrid();
        EXPECT_EQ(board->GetBoard(), TwoRowsGrid());
        EXPECT_EQ(board->GetBoardHash(), hash);
        ASSERT_EQ(log.Entries().size(), 1U);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "BoardPrototypeSO \"Board\": _board is not a board text ("));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the previous _grid is kept"));
    }

    // Had one of the failures above overwritten the hash, this mount would parse TwoRows again and
    // replace the emptied grid.
    board->SetBoardText(TwoRows);
    board->SetBoard(BoardGridPrototype());
    board->MountGrid();
    EXPECT_EQ(board->GetBoard(), BoardGridPrototype()) << "the text of the kept hash counts as parsed";
}

class BoardPrototypeBakeTest : public LevelSourceTest {};

TEST_F(BoardPrototypeBakeTest, BakingWritesTheParsedGridAndHashThatTheGameThenReads)
{
    // The board is JSON inside a JSON string, hence the escaped quotes. Unescaped it has to equal
    // TwoRows character for character, since the hash is compared below.
    Write("boards/Small.json", R"({"$type": "BoardPrototypeSO", "_board": "{\"keys\": [[\"a\", \"b\"], [\"cd\"]]}"})");

    const Engine::ContentBaker::Result first = Engine::ContentBaker::Bake(folder.Path(), true);
    EXPECT_TRUE(first.errors.empty());
    EXPECT_EQ(first.staleFiles, std::vector<std::string>{"boards/Small.json"});

    const Engine::Ref<BoardPrototypeSO> board = Load<BoardPrototypeSO>("boards/Small.json");
    EXPECT_EQ(board->GetBoard(), TwoRowsGrid());
    EXPECT_EQ(board->GetBoardHash(), Framework::TextHash::Of(TwoRows));
    // A second bake over the written file finds nothing stale, so baking settles after one pass.
    EXPECT_TRUE(Engine::ContentBaker::Bake(folder.Path(), false).Clean());
}

TEST_F(BoardPrototypeBakeTest, ABakeOfABrokenTextWarnsNamingTheFileAndChangesNothing)
{
    const std::string broken = R"({"$type": "BoardPrototypeSO", "_board": "{\"keys\": [[\"a\"]"})";
    Write("boards/Broken.json", broken);

    Engine::LogCapture log;
    const Engine::ContentBaker::Result result = Engine::ContentBaker::Bake(folder.Path(), true);
    // A board text that does not parse counts as a warning and not as a bake error. With no new
    // grid or hash to store, the file is not stale either and keeps its exact bytes.
    EXPECT_TRUE(result.Clean());
    EXPECT_EQ(folder.Read("boards/Broken.json"), broken);
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Warning), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "(boards/Broken.json): _board is not a board text (malformed JSON"));
}

} // namespace
} // namespace Tarnwick::Game
