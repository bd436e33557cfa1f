/*
 * Looks for a group of blocks that links a terminal to another one compatible with it, then lays
 * that group out as a collection. Find tries the terminals in index order and stops at the first
 * whose depth-first walk, run on an explicit stack, succeeds. The walk leaves its result in
 * _visited and _blocksFound, which BuildCollection reads, so build from the same layers after Find
 * and before the next search overwrites them.
 */
#include "game/match/MatchSearch.h"

#include "framework/grid/Grid.h"
#include "game/match/MatchCollection.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

namespace {

int CellCount(int columns, int rows)
{
    Framework::Grid<>::RequireSize(columns, rows);
    return columns * rows;
}

} // namespace

MatchSearch::MatchSearch(int columns, int rows) : _columns(columns), _rows(rows), _visited(CellCount(columns, rows))
{
    // Every cell is entered at most once, so the stack never holds more frames than cells.
    _stack.reserve(static_cast<std::size_t>(_visited.Capacity()));
}

bool MatchSearch::Find(const IBoardGrid<IBlock>& blockGrid, const IBoardGrid<ITerminal>& terminals,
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
    // Drops what the last failed walk left, so that BuildCollection then returns an empty
    // collection.
    _blocksFound = 0;
    _visited.Clear();
    return false;
}

bool MatchSearch::SearchFrom(const Walk& walk, const GridPosition& start)
{
    _visited.Clear();
    _blocksFound = 0;
    _compatibleFound = 0;
    _stack.clear();
    // The start is its own predecessor, which rules out no real neighbour. It is visited before
    // any step, so a block on its cell never adds to _blocksFound.
    Enter(GridNode(true, start), start);
    while (!_stack.empty()) {
        Frame& top = _stack.back();
        if (top.next > 4) {
            _stack.pop_back();
            continue;
        }
        // Advanced before the step, so the frame resumes at its next neighbour once the frames
        // above it are popped.
        const int direction = top.next++;
        // Copies: a step may push a frame, which moves the one on top.
        const GridNode node = top.node;
        const GridPosition cameFrom = top.cameFrom;
        Step(walk, node, cameFrom, walk.blocks.GetGridCross(node.Position)[direction]);
    }
    return _compatibleFound > 0;
}

// A cell already in the set gets no second frame, which ends the walk on loops of blocks.
void MatchSearch::Enter(const GridNode& node, const GridPosition& cameFrom)
{
    if (_visited.Add(node.Position.FlattedPosition())) {
        _stack.push_back(Frame{node, cameFrom, 1});
    }
}

// With the origin at cell 0 of a 3 x 1 board, a block at 1 and a compatible terminal at 2, the
// step to 1 makes _blocksFound 1 and pushes a frame; the step from 1 to 2 makes _compatibleFound 1
// and pushes nothing, as a terminal without a block ends its branch.
void MatchSearch::Step(const Walk& walk, const GridNode& node, const GridPosition& cameFrom,
                       const GridPosition& neighbour)
{
    // Positions off the board must be dropped before their flat index is used for lookups.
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
    // A terminal without a block counts only when reached from a node without a terminal, so
    // sitting side by side is not enough to match.
    if (other == nullptr || node.IsTerminal || other == &walk.origin || _visited.Contains(index)) {
        return;
    }
    // Incompatible terminals are marked too: they reach the collection's terminal layer but do not
    // make the search succeed.
    _visited.Add(index);
    if (walk.origin.IsCompatible(*other)) {
        ++_compatibleFound;
    }
}

bool MatchSearch::IsInside(const GridPosition& position) const
{
    return position.X() >= 0 && position.X() < _columns && position.Y() >= 0 && position.Y() < _rows;
}

void MatchSearch::RequireSize(int columns, int rows, const char* layer) const
{
    if (columns != _columns || rows != _rows) {
        throw std::invalid_argument(std::string("the match search over a ") + std::to_string(_columns) + " x " +
                                    std::to_string(_rows) + " board was given a " + std::to_string(columns) + " x " +
                                    std::to_string(rows) + " " + layer);
    }
}

std::shared_ptr<MatchCollection> MatchSearch::BuildCollection(const Engine::Ref<ITerminal>& origin,
                                                              const IBoardGrid<IBlock>& boardBlocks,
                                                              const IBoardGrid<ITerminal>& terminals,
                                                              const IBoardGrid<ICollectableContainer>& containers) const
{
    auto collection = std::make_shared<MatchCollection>(origin, _columns, _rows);
    if (_blocksFound == 0) {
        return collection;
    }
    // The visited cells include terminals without a block, so each layer is tested on its own.
    for (const int index : _visited.Members()) {
        if (const Engine::Ref<IBlock>& block = boardBlocks.GetCellValue(index); !block.IsNone()) {
            collection->GetBlockLayer().SetContent(block, index);
        }
        if (const Engine::Ref<ITerminal>& terminal = terminals.GetCellValue(index); !terminal.IsNone()) {
            collection->GetTerminalLayer().SetContent(terminal, index);
        }
        if (const Engine::Ref<ICollectableContainer>& container = containers.GetCellValue(index); !container.IsNone()) {
            collection->GetCollectableLayer().SetContent(container, index);
        }
    }
    return collection;
}

} // namespace Tarnwick::Game
