#include "engine/assets/AssetDatabase.h"
#include "engine/core/Ref.h"
#include "game/GameTypes.h"
#include "game/levelsource/BoardPrototypeSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Tarnwick::Game {
namespace {

// The turn scene's boards are read from their stored grids, which only the bake writes: each
// stored grid and hash must be what parsing the board's text gives now, or the scene would play a
// board other than the one its text shows.
class TurnFixtureBoardsTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    Engine::AssetDatabase fixtures{std::filesystem::path(TARNWICK_TEST_FIXTURES) / "content"};
};

TEST_P(TurnFixtureBoardsTest, TheStoredGridIsTheParsedText)
{
    const Engine::Ref<BoardPrototypeSO> stored = fixtures.Load<BoardPrototypeSO>(GetParam());
    ASSERT_FALSE(stored.IsNone());
    BoardPrototypeSO fresh;
    fresh.SetBoardText(stored->GetBoardText());
    fresh.MountGrid();

    EXPECT_EQ(stored->GetBoard(), fresh.GetBoard());
    EXPECT_EQ(stored->GetBoardHash(), fresh.GetBoardHash());
    EXPECT_GT(stored->GetBoard().columns, 0) << "the text parsed into a board";
}

INSTANTIATE_TEST_SUITE_P(Boards, TurnFixtureBoardsTest,
                         ::testing::Values("turn/boards/Win.json", "turn/boards/OutOfMoves.json",
                                           "turn/boards/NoFit.json"));

} // namespace
} // namespace Tarnwick::Game
