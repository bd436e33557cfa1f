#include "ReferenceMatchSearch.h"

#include "game/board/BoardGrid.h"
#include "game/board/TestBlock.h"
#include "game/match/MatchCollection.h"
#include "game/match/MatchSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// A terminal at a place of its own, pairing by the game's rule: same connection type, farther
// apart along the connection's axis than across it.
class DifferentialTerminal final : public ITerminal {
public:
    DifferentialTerminal(TerminalConnection connection, glm::vec3 position) : _connection(connection), _position(position) {}

    glm::vec3 GetWorldPosition() const override { return _position; }
    void SetWorldPosition(const glm::vec3& position) override { _position = position; }
    Engine::Transform& GetTransform() const override { throw std::logic_error("a placed terminal has no transform"); }
    std::int32_t GetId() const override { return 0; }
    TerminalConnection GetConnectionType() const override { return _connection; }
    void SetConnectionType(TerminalConnection connection) override { _connection = connection; }
    void SetConnectState(bool) override {}
    bool IsCompatible(const ITerminal& other) const override
    {
        if (other.GetConnectionType() != _connection) {
            return false;
        }
        const float dx = std::abs(other.GetWorldPosition().x - _position.x);
        const float dz = std::abs(other.GetWorldPosition().z - _position.z);
        return _connection == TerminalConnection::LeftToRight ? dx > dz : dz > dx;
    }

private:
    TerminalConnection _connection;
    glm::vec3 _position;
};

// A random board: blocks on about `density` of the cells, terminals mostly on the border (some
// inside, some on cells that also hold a block), of random connection types.
struct DifferentialBoard {
    DifferentialBoard(std::mt19937& random, int columns, int rows, double density)
        : blocks(columns, rows), terminals(columns, rows), containers(columns, rows)
    {
        std::bernoulli_distribution block(density);
        std::uniform_int_distribution<int> roll(0, 99);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const bool border = x == 0 || y == 0 || x == columns - 1 || y == rows - 1;
                const int chance = roll(random);
                const bool terminal = border ? chance < 45 : chance < 4;
                if (terminal) {
                    const auto connection = roll(random) % 2 == 0 ? TerminalConnection::LeftToRight
                                                                   : TerminalConnection::TopToBottom;
                    terminals.SetCellValue(x, y, Engine::Ref<ITerminal>(std::make_shared<DifferentialTerminal>(
                                                     connection, glm::vec3(static_cast<float>(x), 0.0f,
                                                                           static_cast<float>(y)))));
                }
                if ((!terminal || roll(random) < 15) && block(random)) {
                    blocks.SetCellValue(x, y, Testing::TestBlock::Make(x + y * columns));
                }
            }
        }
    }

    BoardGrid<IBlock> blocks;
    BoardGrid<ITerminal> terminals;
    BoardGrid<ICollectableContainer> containers;
};

std::set<int> ReferenceVisited(const Testing::ReferenceMatchSearch& search)
{
    return std::set<int>(search.Visited().begin(), search.Visited().end());
}

// Compares one search of the board; returns whether a match was found.
bool ExpectSameMatch(Testing::ReferenceMatchSearch& reference, MatchSearch& search, const DifferentialBoard& board,
                      const std::string& what)
{
    Engine::Ref<ITerminal> expectedOrigin;
    Engine::Ref<ITerminal> origin;
    const bool expected = reference.Find(board.blocks, board.terminals, expectedOrigin);
    const bool found = search.Find(board.blocks, board.terminals, origin);
    EXPECT_EQ(found, expected) << what;
    EXPECT_EQ(origin.Get(), expectedOrigin.Get()) << what;
    const std::set<int> visited = expected ? ReferenceVisited(reference) : std::set<int>();
    for (int cell = 0; cell < board.blocks.Size(); ++cell) {
        EXPECT_EQ(search.Covers(cell), reference.Covers(cell)) << what << " cell " << cell;
    }
    if (!expected) {
        return false;
    }
    // The collection holds the board's items on exactly the visited cells, in board order.
    const std::shared_ptr<MatchCollection> collection =
        search.BuildCollection(origin, board.blocks, board.terminals, board.containers);
    std::set<int> listed;
    int previous = -1;
    for (const auto& entry : collection->GetBlockLayer().Entries()) {
        EXPECT_GT(entry.cell, previous) << what;
        previous = entry.cell;
        EXPECT_EQ(entry.content.Content().Get(), board.blocks.GetCellValue(entry.cell).Get()) << what;
        listed.insert(entry.cell);
    }
    for (const auto& entry : collection->GetTerminalLayer().Entries()) {
        EXPECT_EQ(entry.content.Content().Get(), board.terminals.GetCellValue(entry.cell).Get()) << what;
        listed.insert(entry.cell);
    }
    std::set<int> expectedListed;
    for (const int cell : visited) {
        if (!board.blocks.GetCellValue(cell).IsNone() || !board.terminals.GetCellValue(cell).IsNone()) {
            expectedListed.insert(cell);
        }
    }
    EXPECT_EQ(listed, expectedListed) << what;
    return true;
}

// The board-linear search against the walk restarted from every terminal, on thousands of random
// boards of 1 x 1 to 14 x 14 cells and many densities; each board is searched again after some
// blocks are taken away, by the same two searches, so that nothing of a search leaks into the next.
TEST(MatchSearchDifferentialTest, FindsTheSameMatchAsTheWalkFromEveryTerminalOnRandomBoards)
{
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> side(1, 14);
    std::uniform_real_distribution<double> density(0.2, 0.95);
    int matches = 0;
    constexpr int Boards = 4000;
    for (int round = 0; round < Boards; ++round) {
        const int columns = side(random);
        const int rows = side(random);
        DifferentialBoard board(random, columns, rows, density(random));
        Testing::ReferenceMatchSearch reference(columns, rows);
        MatchSearch search(columns, rows);
        const std::string what = "board " + std::to_string(round) + " (" + std::to_string(columns) + " x " +
                                 std::to_string(rows) + ")";
        matches += ExpectSameMatch(reference, search, board, what) ? 1 : 0;
        std::uniform_int_distribution<int> cell(0, board.blocks.Size() - 1);
        for (int taken = 0; taken < 3; ++taken) {
            board.blocks.SetCellValue(cell(random), Engine::Ref<IBlock>());
        }
        matches += ExpectSameMatch(reference, search, board, what + ", some blocks taken") ? 1 : 0;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // Both outcomes are well represented, so the comparison says something about each.
    EXPECT_GT(matches, Boards / 4);
    EXPECT_LT(matches, 2 * Boards - Boards / 4);
}

// The search with blocks added on some cells (the drag preview's) against the same search of a
// copy of the block layer that holds blocks there, on random boards; cells off the board among
// the added ones change nothing.
TEST(MatchSearchDifferentialTest, AddedBlocksSearchAsACopyOfTheLayerHoldingThem)
{
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> side(1, 12);
    std::uniform_real_distribution<double> density(0.2, 0.9);
    int matches = 0;
    int changed = 0;
    constexpr int Boards = 1500;
    for (int round = 0; round < Boards; ++round) {
        const int columns = side(random);
        const int rows = side(random);
        DifferentialBoard board(random, columns, rows, density(random));
        std::uniform_int_distribution<int> cell(0, board.blocks.Size() - 1);
        std::vector<int> added{-1, board.blocks.Size()};
        BoardGrid<IBlock> copy(columns, rows);
        for (int index = 0; index < board.blocks.Size(); ++index) {
            copy.SetCellValue(index, board.blocks.GetCellValue(index));
        }
        for (int count = std::uniform_int_distribution<int>(1, 4)(random); count > 0; --count) {
            const int at = cell(random);
            added.push_back(at);
            copy.SetCellValue(at, Testing::TestBlock::Make(at));
        }
        MatchSearch withAdded(columns, rows);
        MatchSearch onCopy(columns, rows);
        MatchSearch onBoard(columns, rows);
        Engine::Ref<ITerminal> addedOrigin;
        Engine::Ref<ITerminal> copyOrigin;
        Engine::Ref<ITerminal> boardOrigin;
        const bool found = withAdded.Find(board.blocks, added, board.terminals, addedOrigin);
        const bool expected = onCopy.Find(copy, board.terminals, copyOrigin);
        const bool onBoardAlone = onBoard.Find(board.blocks, board.terminals, boardOrigin);
        const std::string what = "board " + std::to_string(round);
        ASSERT_EQ(found, expected) << what;
        EXPECT_EQ(addedOrigin.Get(), copyOrigin.Get()) << what;
        for (int index = 0; index < board.blocks.Size(); ++index) {
            ASSERT_EQ(withAdded.Covers(index), onCopy.Covers(index)) << what << " cell " << index;
        }
        matches += found ? 1 : 0;
        changed += found != onBoardAlone || addedOrigin.Get() != boardOrigin.Get() ? 1 : 0;
    }
    // Matches are common, and the added blocks often decide the outcome.
    EXPECT_GT(matches, Boards / 4);
    EXPECT_GT(changed, Boards / 20);
}

} // namespace
} // namespace Tarnwick::Game
