/*
 * Finds the first terminal, in board order, that a group of adjacent blocks joins to a compatible
 * terminal, and gathers what that match covers. Find labels the groups, lists the terminals each
 * group touches, then tries each terminal as the origin until one succeeds and its cells go into
 * _covered. BuildCollection reads _covered and _found, so it describes the latest Find. The
 * working arrays are sized once for the board and overwritten by each search.
 */
#include "game/match/MatchSearch.h"

#include "framework/grid/Grid.h"
#include "game/match/MatchCollection.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

namespace {

// The size is checked before the product is taken, so a bad size is rejected before the cell set
// is made from it.
int SearchCellCount(int columns, int rows)
{
    Framework::Grid<>::RequireSize(columns, rows);
    return columns * rows;
}

std::size_t SearchIndex(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

MatchSearch::MatchSearch(int columns, int rows)
    : _columns(columns), _rows(rows), _covered(SearchCellCount(columns, rows))
{
    const std::size_t cells = SearchIndex(_covered.Capacity());
    _group.assign(cells, NoBlock);
    _hasTerminal.assign(cells, 0);
    _terminalCells.assign(cells, 0);
    // A group is made of at least one block, so there are never more groups than cells.
    _touchStart.assign(cells + 1, 0);
    // Each terminal is touched by at most the four groups around it.
    _touched.assign(cells * 4, 0);
    // One slot per cell is enough: a flood marks a cell before pushing it, so no cell is pushed
    // twice, and as write cursors there is one entry per group.
    _stack.assign(cells, 0);
    _ordered.reserve(cells);
}

bool MatchSearch::Find(const IBoardGrid<IBlock>& blockGrid, const IBoardGrid<ITerminal>& terminals,
                       Engine::Ref<ITerminal>& origin)
{
    // With no added blocks, only the block layer says where blocks stand.
    return Find(blockGrid, std::span<const int>(), terminals, origin);
}

bool MatchSearch::Find(const IBoardGrid<IBlock>& blockGrid, std::span<const int> addedBlocks,
                       const IBoardGrid<ITerminal>& terminals, Engine::Ref<ITerminal>& origin)
{
    // The last result is dropped before the sizes are checked, so a call that throws leaves no
    // earlier match for BuildCollection to pick up.
    origin.Reset();
    _found = false;
    _covered.Clear();
    RequireSize(blockGrid.Columns(), blockGrid.Rows(), "block layer");
    RequireSize(terminals.Columns(), terminals.Rows(), "terminal layer");
    LabelGroups(blockGrid, addedBlocks, terminals);
    ListTouchedTerminals();
    const std::span<const GridContent<ITerminal>> terminalCells = terminals.GetCells();
    // _terminalCells is in ascending cell order and the first success returns, so of several
    // possible origins the one with the lowest cell index wins.
    for (int index = 0; index < _terminalCount; ++index) {
        const int start = _terminalCells[SearchIndex(index)];
        const Engine::Ref<ITerminal>& terminal = terminalCells[SearchIndex(start)].Content();
        // The origin takes every group next to it, even through a block that shares its cell with
        // a terminal; the touch lists leave such blocks out.
        const Neighbours groups = GroupsAround(start, false);
        if (TouchesCompatible(groups, start, *terminal, terminalCells)) {
            CoverMatch(groups, start, *terminal, terminalCells);
            origin = terminal;
            _found = true;
            return true;
        }
    }
    return false;
}

void MatchSearch::LabelGroups(const IBoardGrid<IBlock>& blocks, std::span<const int> addedBlocks,
                              const IBoardGrid<ITerminal>& terminals)
{
    const int cells = _covered.Capacity();
    // Each layer read in one call: a call through the layer interface per cell would be most of
    // the search's time in WebAssembly.
    const std::span<const GridContent<IBlock>> blockCells = blocks.GetCells();
    const std::span<const GridContent<ITerminal>> terminalCells = terminals.GetCells();
    _terminalCount = 0;
    for (int cell = 0; cell < cells; ++cell) {
        _group[SearchIndex(cell)] = blockCells[SearchIndex(cell)].HasContent() ? Unlabelled : NoBlock;
        const bool hasTerminal = terminalCells[SearchIndex(cell)].HasContent();
        _hasTerminal[SearchIndex(cell)] = hasTerminal ? 1 : 0;
        if (hasTerminal) {
            _terminalCells[SearchIndex(_terminalCount++)] = cell;
        }
    }
    // Marked after the layer has been read, since the loop above overwrites every cell. Indices
    // off the board are ignored, and a repeated one or one that already has a block changes
    // nothing.
    for (const int cell : addedBlocks) {
        if (cell >= 0 && cell < cells) {
            _group[SearchIndex(cell)] = Unlabelled;
        }
    }
    _groupCount = 0;
    // Groups are numbered from 0 by their lowest cell; cells that an earlier flood reached are no
    // longer Unlabelled and are skipped.
    for (int cell = 0; cell < cells; ++cell) {
        if (_group[SearchIndex(cell)] == Unlabelled) {
            FloodGroup(cell, _groupCount++);
        }
    }
}

// Spreads the label over side-by-side neighbours with an explicit stack instead of recursion. The
// label doubles as the visited mark, so it must be written before the push.
void MatchSearch::FloodGroup(int first, int group)
{
    int top = 0;
    _group[SearchIndex(first)] = group;
    _stack[SearchIndex(top++)] = first;
    while (top > 0) {
        const int cell = _stack[SearchIndex(--top)];
        for (const int next : NeighboursOf(cell)) {
            if (next >= 0 && _group[SearchIndex(next)] == Unlabelled) {
                _group[SearchIndex(next)] = group;
                _stack[SearchIndex(top++)] = next;
            }
        }
    }
}

// Packs the lists of all groups into _touched, group g filling _touchStart[g] up to but not
// including _touchStart[g + 1]. If three groups touch 2, 0 and 1 terminals, the counts stand as 0,
// 2, 0, 1 and the running sums make them 0, 2, 2, 3: group 1 is empty and group 2 holds entry 2
// alone. A terminal whose own cell holds a block is left out.
void MatchSearch::ListTouchedTerminals()
{
    // Counted first, then written, so that each group's terminals lie together in board order.
    std::fill(_touchStart.begin(), _touchStart.begin() + _groupCount + 1, 0);
    for (int index = 0; index < _terminalCount; ++index) {
        const int cell = _terminalCells[SearchIndex(index)];
        if (_group[SearchIndex(cell)] != NoBlock) {
            continue;
        }
        const Neighbours groups = GroupsAround(cell, true);
        for (int at = 0; at < groups.count; ++at) {
            ++_touchStart[SearchIndex(groups.groups[SearchIndex(at)] + 1)];
        }
    }
    for (int group = 0; group < _groupCount; ++group) {
        _touchStart[SearchIndex(group + 1)] += _touchStart[SearchIndex(group)];
    }
    // _stack serves as each group's write cursor.
    std::copy(_touchStart.begin(), _touchStart.begin() + _groupCount, _stack.begin());
    // This pass must skip and visit exactly what the counting pass did, or the cursors would run
    // into the next group's entries.
    for (int index = 0; index < _terminalCount; ++index) {
        const int cell = _terminalCells[SearchIndex(index)];
        if (_group[SearchIndex(cell)] != NoBlock) {
            continue;
        }
        const Neighbours groups = GroupsAround(cell, true);
        for (int at = 0; at < groups.count; ++at) {
            _touched[SearchIndex(_stack[SearchIndex(groups.groups[SearchIndex(at)])]++)] = cell;
        }
    }
}

// Collects the distinct groups beside a cell. A group that bends round the cell and meets it on
// two sides is given once, so its terminal is not listed twice. The cell itself is not examined.
MatchSearch::Neighbours MatchSearch::GroupsAround(int cell, bool withoutTerminal) const
{
    Neighbours around;
    for (const int next : NeighboursOf(cell)) {
        if (next < 0 || _group[SearchIndex(next)] == NoBlock || (withoutTerminal && _hasTerminal[SearchIndex(next)] != 0)) {
            continue;
        }
        const int group = _group[SearchIndex(next)];
        const auto end = around.groups.begin() + around.count;
        if (std::find(around.groups.begin(), end, group) == end) {
            around.groups[SearchIndex(around.count++)] = group;
        }
    }
    return around;
}

bool MatchSearch::TouchesCompatible(const Neighbours& groups, int start, const ITerminal& origin,
                                    std::span<const GridContent<ITerminal>> terminalCells) const
{
    for (int at = 0; at < groups.count; ++at) {
        const int group = groups.groups[SearchIndex(at)];
        for (int index = _touchStart[SearchIndex(group)]; index < _touchStart[SearchIndex(group + 1)]; ++index) {
            const int cell = _touched[SearchIndex(index)];
            const ITerminal* other = terminalCells[SearchIndex(cell)].Content().Get();
            // The cell and the object are both compared, so a terminal that stands on several
            // cells cannot match itself. Compatibility is asked of the origin about the other
            // terminal.
            if (cell != start && other != &origin && origin.IsCompatible(*other)) {
                return true;
            }
        }
    }
    return false;
}

// Covers the start, the blocks of every group beside it and the terminals those groups touch,
// including groups and terminals that are not compatible with the origin.
void MatchSearch::CoverMatch(const Neighbours& groups, int start, const ITerminal& origin,
                             std::span<const GridContent<ITerminal>> terminalCells)
{
    _covered.Add(start);
    // The groups' blocks, reached from the start's neighbours without passing the start again.
    for (const int first : NeighboursOf(start)) {
        // Add both tests and marks: it gives false for a cell that the flood from an earlier
        // neighbour already reached, so that part is not walked again.
        if (first < 0 || _group[SearchIndex(first)] == NoBlock || !_covered.Add(first)) {
            continue;
        }
        int top = 0;
        _stack[SearchIndex(top++)] = first;
        while (top > 0) {
            const int cell = _stack[SearchIndex(--top)];
            for (const int around : NeighboursOf(cell)) {
                if (around >= 0 && _group[SearchIndex(around)] != NoBlock && _covered.Add(around)) {
                    _stack[SearchIndex(top++)] = around;
                }
            }
        }
    }
    for (int at = 0; at < groups.count; ++at) {
        const int group = groups.groups[SearchIndex(at)];
        for (int index = _touchStart[SearchIndex(group)]; index < _touchStart[SearchIndex(group + 1)]; ++index) {
            const int cell = _touched[SearchIndex(index)];
            // Other cells of the origin terminal are passed over here. A terminal touched by two
            // groups comes up twice, and the second Add has no effect.
            if (cell != start && terminalCells[SearchIndex(cell)].Content().Get() != &origin) {
                _covered.Add(cell);
            }
        }
    }
}

// Gives the cells above, right, below and left, with -1 for one off the board. On 5 columns and 4
// rows, cell 4 gives 9, -1, -1, 3: without the column check its right neighbour would be 5, the
// start of the next row.
std::array<int, 4> MatchSearch::NeighboursOf(int cell) const
{
    // One division per cell: the rows above and below follow from the index alone.
    const int x = cell % _columns;
    return {cell + _columns < _covered.Capacity() ? cell + _columns : -1, x + 1 < _columns ? cell + 1 : -1,
            cell >= _columns ? cell - _columns : -1, x > 0 ? cell - 1 : -1};
}

// Both dimensions must agree, not just the cell count: a 4 x 6 layer has as many cells as a 6 x 4
// board, but the same index would mean another place.
void MatchSearch::RequireSize(int columns, int rows, const char* layer) const
{
    if (columns != _columns || rows != _rows) {
        throw std::invalid_argument(std::string("the match search over a ") + std::to_string(_columns) + " x " +
                                    std::to_string(_rows) + " board was given a " + std::to_string(columns) + " x " +
                                    std::to_string(rows) + " " + layer);
    }
}

// Lists what the given layers hold on the covered cells at the time of this call. A cell that Find
// knew only as an added block yields a block only if boardBlocks holds one there. Without a match
// the collection is empty, and the layers' sizes are not checked.
std::shared_ptr<MatchCollection> MatchSearch::BuildCollection(const Engine::Ref<ITerminal>& origin,
                                                              const IBoardGrid<IBlock>& boardBlocks,
                                                              const IBoardGrid<ITerminal>& terminals,
                                                              const IBoardGrid<ICollectableContainer>& containers)
{
    auto collection = std::make_shared<MatchCollection>(origin, _columns, _rows);
    if (!_found) {
        return collection;
    }
    RequireSize(boardBlocks.Columns(), boardBlocks.Rows(), "block layer");
    RequireSize(terminals.Columns(), terminals.Rows(), "terminal layer");
    RequireSize(containers.Columns(), containers.Rows(), "collectable-container layer");
    // The set keeps its cells in the order the search reached them; a sorted copy, such as 2, 3, 7
    // for 7, 2, 3, lets each layer append at its end instead of shifting entries.
    _ordered.assign(_covered.Members().begin(), _covered.Members().end());
    std::sort(_ordered.begin(), _ordered.end());
    // Counted first, so that each layer is made once at the size of what it lists.
    const std::span<const GridContent<IBlock>> blockCells = boardBlocks.GetCells();
    const std::span<const GridContent<ITerminal>> terminalCells = terminals.GetCells();
    const std::span<const GridContent<ICollectableContainer>> containerCells = containers.GetCells();
    int blocks = 0;
    int terminalsCovered = 0;
    int containersCovered = 0;
    for (const int index : _ordered) {
        blocks += blockCells[SearchIndex(index)].HasContent() ? 1 : 0;
        terminalsCovered += terminalCells[SearchIndex(index)].HasContent() ? 1 : 0;
        containersCovered += containerCells[SearchIndex(index)].HasContent() ? 1 : 0;
    }
    collection->GetBlockLayer().Reserve(blocks);
    collection->GetTerminalLayer().Reserve(terminalsCovered);
    collection->GetCollectableLayer().Reserve(containersCovered);
    // One cell can feed several layers, for instance a block and the container under it, so the
    // three tests are independent.
    for (const int index : _ordered) {
        if (const Engine::Ref<IBlock>& block = blockCells[SearchIndex(index)].Content(); !block.IsNone()) {
            collection->GetBlockLayer().SetContent(block, index);
        }
        if (const Engine::Ref<ITerminal>& terminal = terminalCells[SearchIndex(index)].Content(); !terminal.IsNone()) {
            collection->GetTerminalLayer().SetContent(terminal, index);
        }
        if (const Engine::Ref<ICollectableContainer>& container = containerCells[SearchIndex(index)].Content();
            !container.IsNone()) {
            collection->GetCollectableLayer().SetContent(container, index);
        }
    }
    return collection;
}

} // namespace Tarnwick::Game
