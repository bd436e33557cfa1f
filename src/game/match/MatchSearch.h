#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBlock.h"
#include "game/board/IBoardGrid.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ITerminal.h"
#include "game/match/CellSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Tarnwick::Game {

class MatchCollection;

// Finds the match on a board: a group of blocks, joined through orthogonal neighbours whatever
// their colours, that links a terminal to a compatible one.
//
// What a match is: starting from each terminal in flattened order, the group is every block
// connected to that terminal's cell through orthogonal neighbours (never through a terminal cell
// that holds no block, never counting the start cell's own block). Every other terminal on a cell
// without a block, next to a block of the group that has no terminal of its own, is touched by
// the group, and the first start whose group touches a terminal compatible with it is the match.
// The match covers the start cell, the group's blocks and every terminal the group touches.
//
// How it is found in time linear in the board: one pass labels the connected groups of blocks,
// and another lists, for each group, the terminals it touches in board order. Each start terminal
// then reads the lists of the (at most four) groups next to its cell; only the match found is
// walked cell by cell. Every table is made for the board's size once; a search allocates nothing.
class MatchSearch {
public:
    // For boards of columns × rows cells. Throws std::invalid_argument unless columns > 0 and
    // rows >= 0.
    MatchSearch(int columns, int rows);

    // Searches the block layer (the board's own, or a trial copy of it) with the board's
    // terminals; both must have the search's size (std::invalid_argument otherwise). True and the
    // start terminal when a match is found; otherwise false and `origin` none.
    bool Find(const IBoardGrid<IBlock>& blockGrid, const IBoardGrid<ITerminal>& terminals,
              Engine::Ref<ITerminal>& origin);
    // The same search on the block layer as if each of the `addedBlocks` cells held a block too
    // (the held tile's blocks in the drag preview), without a copy of the layer. Cells outside
    // the board are ignored.
    bool Find(const IBoardGrid<IBlock>& blockGrid, std::span<const int> addedBlocks,
              const IBoardGrid<ITerminal>& terminals, Engine::Ref<ITerminal>& origin);

    // Whether the match last found covers the cell; false for every cell when none was found.
    bool Covers(int index) const { return _found && _covered.Contains(index); }

    // The collection of the match last found, with origin `origin`, taken from the board's own
    // layers: the board's blocks, terminals and containers on the cells the match covers, in
    // board order. The held tile's blocks of a drag preview never appear in it. Every layer must
    // have the search's size (std::invalid_argument otherwise).
    std::shared_ptr<MatchCollection> BuildCollection(const Engine::Ref<ITerminal>& origin,
                                                     const IBoardGrid<IBlock>& boardBlocks,
                                                     const IBoardGrid<ITerminal>& terminals,
                                                     const IBoardGrid<ICollectableContainer>& containers);

private:
    // The groups next to a cell, each once: at most its four neighbours'.
    struct Neighbours {
        std::array<int, 4> groups{};
        int count = 0;
    };

    // Reads both layers once: which cells hold a block or a terminal, the terminal cells in
    // flattened order, and the label of each block's connected group.
    void LabelGroups(const IBoardGrid<IBlock>& blocks, std::span<const int> addedBlocks,
                     const IBoardGrid<ITerminal>& terminals);
    // Gives every block of the group of `first` the label `group`.
    void FloodGroup(int first, int group);
    // For each group, the terminal cells it touches, in board order.
    void ListTouchedTerminals();
    // The distinct groups of the blocks next to the cell; with `withoutTerminal`, only of blocks
    // whose cell holds no terminal.
    Neighbours GroupsAround(int cell, bool withoutTerminal) const;
    // Whether a group next to the start cell touches a terminal compatible with the start one.
    bool TouchesCompatible(const Neighbours& groups, int start, const ITerminal& origin,
                           std::span<const GridContent<ITerminal>> terminalCells) const;
    // Lists the cells of the match from the start cell: the start, the groups' blocks and the
    // terminals they touch (the start terminal aside).
    void CoverMatch(const Neighbours& groups, int start, const ITerminal& origin,
                    std::span<const GridContent<ITerminal>> terminalCells);
    // The cell's neighbours up, right, down and left, -1 for each that lies off the board.
    std::array<int, 4> NeighboursOf(int cell) const;
    void RequireSize(int columns, int rows, const char* layer) const;

    static constexpr int NoBlock = -1;
    static constexpr int Unlabelled = -2;

    int _columns;
    int _rows;
    // Per cell: the label of its block's group, NoBlock, or Unlabelled while labelling.
    std::vector<int> _group;
    // Per cell: a terminal stands on it.
    std::vector<std::uint8_t> _hasTerminal;
    std::vector<int> _terminalCells;
    int _terminalCount = 0;
    int _groupCount = 0;
    // Terminals touched per group: group g's lie at [_touchStart[g], _touchStart[g + 1]).
    std::vector<int> _touchStart;
    std::vector<int> _touched;
    std::vector<int> _stack;
    std::vector<int> _ordered;
    CellSet _covered;
    bool _found = false;
};

} // namespace Tarnwick::Game
