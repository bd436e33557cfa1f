#pragma once

// The match search as the game first shipped it: a depth-first walk restarted from every
// terminal. Kept as the reference that the board-linear search is checked against.
#include "engine/core/Ref.h"
#include "framework/grid/Grid.h"
#include "game/board/IBlock.h"
#include "game/board/IBoardGrid.h"
#include "game/board/ITerminal.h"
#include "game/match/CellSet.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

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
class ReferenceMatchSearch {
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
    ReferenceMatchSearch(int columns, int rows);

    // Searches the block layer (the board's own, or a trial copy of it) with the board's
    // terminals; both must have the search's size (std::invalid_argument otherwise). True and the
    // start terminal when a match is found; otherwise false and `origin` none.
    bool Find(const IBoardGrid<IBlock>& blockGrid, const IBoardGrid<ITerminal>& terminals,
              Engine::Ref<ITerminal>& origin);

    // Whether the match last found lists the cell: a visited cell, once the group holds a block.
    bool Covers(int index) const { return _blocksFound > 0 && _visited.Contains(index); }

    // The cells the last search visited, in the order it visited them.
    std::span<const int> Visited() const { return _visited.Members(); }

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

inline int ReferenceCellCount(int columns, int rows)
{
    Framework::Grid<>::RequireSize(columns, rows);
    return columns * rows;
}

inline ReferenceMatchSearch::ReferenceMatchSearch(int columns, int rows)
    : _columns(columns), _rows(rows), _visited(ReferenceCellCount(columns, rows))
{
    // Every cell is entered at most once, so the stack never holds more frames than cells.
    _stack.reserve(static_cast<std::size_t>(_visited.Capacity()));
}

inline bool ReferenceMatchSearch::Find(const IBoardGrid<IBlock>& blockGrid, const IBoardGrid<ITerminal>& terminals,
                       Engine::Ref<ITerminal>& origin)
{
    origin.Reset();
    RequireSize(blockGrid.Columns(), blockGrid.Rows(), "block layer");
    RequireSize(terminals.Columns(), terminals.Rows(), "terminal layer");
    for (int index = 0; index < terminals.Size(); ++index) {
        const Engine::Ref<ITerminal>& terminal = terminals.GetCellValue(index);
        const ITerminal* start = terminal.Get();
        if (start == nullptr) {
            continue;
        }
        if (SearchFrom(Walk{blockGrid, terminals, *start}, terminals.GetPosition(index))) {
            origin = terminal;
            return true;
        }
    }
    _blocksFound = 0;
    _visited.Clear();
    return false;
}

inline bool ReferenceMatchSearch::SearchFrom(const Walk& walk, const GridPosition& start)
{
    _visited.Clear();
    _blocksFound = 0;
    _compatibleFound = 0;
    _stack.clear();
    Enter(GridNode(true, start), start);
    while (!_stack.empty()) {
        Frame& top = _stack.back();
        if (top.next > 4) {
            _stack.pop_back();
            continue;
        }
        const int direction = top.next++;
        // Copies: a step may push a frame, which moves the one on top.
        const GridNode node = top.node;
        const GridPosition cameFrom = top.cameFrom;
        Step(walk, node, cameFrom, walk.blocks.GetGridCross(node.Position)[direction]);
    }
    return _compatibleFound > 0;
}

inline void ReferenceMatchSearch::Enter(const GridNode& node, const GridPosition& cameFrom)
{
    if (_visited.Add(node.Position.FlattedPosition())) {
        _stack.push_back(Frame{node, cameFrom, 1});
    }
}

inline void ReferenceMatchSearch::Step(const Walk& walk, const GridNode& node, const GridPosition& cameFrom,
                       const GridPosition& neighbour)
{
    if (neighbour == node.Position || neighbour == cameFrom || !IsInside(neighbour)) {
        return;
    }
    const int index = neighbour.FlattedPosition();
    const bool hasBlock = !walk.blocks.GetCellValue(index).IsNone();
    const Engine::Ref<ITerminal>& terminal = walk.terminals.GetCellValue(index);
    const ITerminal* other = terminal.Get();
    if (hasBlock) {
        if (!_visited.Contains(index)) {
            ++_blocksFound;
        }
        Enter(GridNode(other != nullptr, neighbour), node.Position);
        return;
    }
    if (other == nullptr || node.IsTerminal || other == &walk.origin || _visited.Contains(index)) {
        return;
    }
    _visited.Add(index);
    if (walk.origin.IsCompatible(*other)) {
        ++_compatibleFound;
    }
}

inline bool ReferenceMatchSearch::IsInside(const GridPosition& position) const
{
    return position.X() >= 0 && position.X() < _columns && position.Y() >= 0 && position.Y() < _rows;
}

inline void ReferenceMatchSearch::RequireSize(int columns, int rows, const char* layer) const
{
    if (columns != _columns || rows != _rows) {
        throw std::invalid_argument(std::string("the match search over a ") + std::to_string(_columns) + " x " +
                                    std::to_string(_rows) + " board was given a " + std::to_string(columns) + " x " +
                                    std::to_string(rows) + " " + layer);
    }
}

} // namespace Tarnwick::Game::Testing
