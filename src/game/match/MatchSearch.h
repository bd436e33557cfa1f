#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBlock.h"
#include "game/board/IBoardGrid.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ITerminal.h"
#include "game/match/CellSet.h"

#include <memory>
#include <vector>

namespace Tarnwick::Game {

class MatchCollection;

// Finds the match on a board: a group of blocks, joined through orthogonal neighbours whatever
// their colours, that links a terminal to a compatible one.
//
// The search starts from each terminal in flattened order and walks, depth first, the whole group
// of blocks connected to that terminal's cell, visiting each cell's neighbours up, right, down,
// left and never stepping back onto the cell it came from. It never passes through a terminal
// cell that holds no block. Every other terminal next to a block of the group is visited once and
// counted when it is compatible with the start; the first start that counts one is the match.
//
// The walk keeps its own stack instead of recursing, so a group of any size fits, and visits the
// cells in the same order a recursive walk would. The visited set and the stack are made for the
// board's size once; a search allocates nothing.
class MatchSearch {
public:
    // A cell the walk has entered, and whether a terminal stands on it.
    struct GridNode {
        GridNode() = default;
        GridNode(bool isTerminal, const GridPosition& position) : IsTerminal(isTerminal), Position(position) {}

        bool IsTerminal = false;
        GridPosition Position;
    };

    // For boards of columns × rows cells. Throws std::invalid_argument unless columns > 0 and
    // rows >= 0.
    MatchSearch(int columns, int rows);

    // Searches the block layer (the board's own, or a trial copy of it) with the board's
    // terminals; both must have the search's size (std::invalid_argument otherwise). True and the
    // start terminal when a match is found; otherwise false and `origin` none.
    bool Find(const IBoardGrid<IBlock>& blockGrid, const IBoardGrid<ITerminal>& terminals,
              Engine::Ref<ITerminal>& origin);

    // Whether the match last found lists the cell: a visited cell, once the group holds a block.
    bool Covers(int index) const { return _blocksFound > 0 && _visited.Contains(index); }

    // The collection of the match last found, with origin `origin`, taken from the board's own
    // layers: the board's blocks, terminals and containers on the cells the match covers. The
    // held tile's blocks of a trial copy never appear in it.
    std::shared_ptr<MatchCollection> BuildCollection(const Engine::Ref<ITerminal>& origin,
                                                     const IBoardGrid<IBlock>& boardBlocks,
                                                     const IBoardGrid<ITerminal>& terminals,
                                                     const IBoardGrid<ICollectableContainer>& containers) const;

private:
    // One walk step in progress: the node, the cell it was entered from, and the next neighbour
    // to look at (1 to 4: up, right, down, left).
    struct Frame {
        GridNode node;
        GridPosition cameFrom;
        int next = 1;
    };

    struct Walk {
        const IBoardGrid<IBlock>& blocks;
        const IBoardGrid<ITerminal>& terminals;
        const ITerminal& origin;
    };

    // Walks the group from the start terminal's cell; true when it counted a compatible terminal.
    bool SearchFrom(const Walk& walk, const GridPosition& start);
    // Enters the node unless it was visited already.
    void Enter(const GridNode& node, const GridPosition& cameFrom);
    // Looks at one neighbour of the node on top of the stack.
    void Step(const Walk& walk, const GridNode& node, const GridPosition& cameFrom, const GridPosition& neighbour);
    bool IsInside(const GridPosition& position) const;
    void RequireSize(int columns, int rows, const char* layer) const;

    int _columns;
    int _rows;
    CellSet _visited;
    std::vector<Frame> _stack;
    int _blocksFound = 0;
    int _compatibleFound = 0;
};

} // namespace Tarnwick::Game
