#pragma once

#include "engine/core/Ref.h"
#include "framework/collections/StackCollection.h"
#include "framework/grid/GridCellTraits.h"
#include "framework/grid/GridT.h"
#include "game/board/Board.h"
#include "game/board/BoardGrid.h"
#include "game/board/IBlock.h"
#include "game/board/IBoardGrid.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ISpot.h"
#include "game/board/ITerminal.h"
#include "game/match/CellSet.h"
#include "game/match/MatchSearch.h"
#include "game/tile/TileOrientation.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Tarnwick::Engine {
class Bounds;
}

namespace Tarnwick::Game {

class ColorPrototypeSO;
class MatchCollection;
class TileBlockController;
class TileController;

// The rules of placing a tile on a mounted board: which cells a tile could cover, the spot
// highlight while a tile is held, the drag preview (each block's colour projected on the spot
// under it, and a glow on the tile and the board blocks of the match a drop would make), the drop
// itself, the terminals lit by blocks, and taking a match off the board.
//
// The placement rule: a block may land only on a cell that holds a spot and no block, and every
// board block next to that cell (up, right, down, left) must have the landing block's colour.
// Blocks of the tile being placed do not constrain each other.
//
// A block is over a spot when the block's world box, moved to height 0, contains the spot's world
// position moved to height 0, bounds included: the test is made in the board's plane.
//
// Scratch space (the colour grid, the sets of cells, the projected cells, the search's stack)
// is made for the board's size once and reused, and per-call arrays come from the shared array
// pool, so that the drag preview and CanDropTile allocate nothing once warm. The colour grid and
// the cell rules drawn from it are kept until the block or spot layer reports a write
// (IBoardGrid::GetChangeCount). Used on the main thread only.
class BoardGridManager {
public:
    // Where the held tile last stood validly during a drag.
    struct GoodDragPosition {
        // The tile's world position at that drag step.
        glm::vec3 Position{0.0f};
        bool IsValid = false;
        // The flattened indices of the spots that show a projected colour for that position.
        Framework::StackCollection<int> SpotPositions;
    };

    // One cell of the colour grid: the colours of the board blocks on the cell and on its four
    // neighbours (compared by asset identity), and whether the cell itself holds no block. A cell
    // with no colour stands for "no block on it and none next to it".
    class ColorCell {
    public:
        // A cell hears from its own block and its four neighbours' at most.
        static constexpr int MaxColors = 5;

        ColorCell() = default;
        ColorCell(const ColorPrototypeSO* color, bool isEmpty) : empty(isEmpty) { AddColor(color); }

        int Count() const { return _count; }
        // The colour added first; none when the cell has no colour.
        const ColorPrototypeSO* FirstColor() const { return _colors[0]; }
        bool ContainsColor(const ColorPrototypeSO* color) const;
        // Adds the colour unless the cell has it already.
        void AddColor(const ColorPrototypeSO* color);

        bool empty = false;

    private:
        std::array<const ColorPrototypeSO*, MaxColors> _colors{};
        int _count = 0;
    };

    // Takes the board's collectable-container, spot, terminal and block layers. The terminal
    // layer may be missing (a board without terminals never matches). Throws
    // std::invalid_argument when the board is none or lacks its block, spot or
    // collectable-container layer.
    explicit BoardGridManager(std::shared_ptr<Board> board);
    ~BoardGridManager();
    BoardGridManager(const BoardGridManager&) = delete;
    BoardGridManager& operator=(const BoardGridManager&) = delete;

    const std::shared_ptr<Board>& GetBoard() const { return _board; }
    const GoodDragPosition& GetLastDragGoodPosition() const { return _lastDragGoodPosition; }

    // Every spot back to its normal look and default projection.
    void Clear();
    // Whether the tile fits somewhere in at least one of its four orientations.
    bool CanDropTile(const TileController& tile);
    // Highlight for a tile being picked up: spots that some placement of the tile in its current
    // orientation would cover look normal, all others inactive. A pick-up starts a new drag, so
    // the good position of an earlier drag is forgotten.
    void SelectTile(const TileController& tile);
    // The drag preview for the tile's current position.
    void DragTile(const TileController& tile);
    // Places the tile: it snaps to the last good drag position when one is recorded, and every
    // block must then stand over a spot that accepts it. True when every block was placed (their
    // transforms go under the board, carried collectables stay on their cells); false, with the
    // layers unchanged, otherwise.
    bool TryDropTile(TileController& tile);
    // Ends a drag without a drop (its touch was cancelled): the tile and the board blocks stop
    // glowing, the projected colours go and the last good position is forgotten.
    void CancelDrag(const TileController& tile);
    // Lights every terminal next to a block. Never turns a terminal off.
    void EvaluateTerminals();
    // Finds the match from the first terminal (in flattened order) whose search succeeds and takes
    // it off the board: its blocks and containers leave their layers, its terminals are switched
    // off. True and the collection when a match was found; false and none otherwise.
    bool Resolve(std::shared_ptr<MatchCollection>& matchCollection);

private:
    // (cell, index of the projecting block in the tile's Blocks).
    struct Projection {
        int cell;
        int block;
    };

    // A block of a tile's shape in one orientation: its tile cell and its colour.
    struct ShapeBlock {
        int column;
        int row;
        const ColorPrototypeSO* color;
    };

    // Writes the distinct cells covered by some valid placement of the tile in that orientation,
    // in the order first met, and returns their number; _availableCells holds the same cells.
    int GetAvailableSlots(const TileController& tile, TileOrientation orientation, std::span<GridPosition> output);
    // Tries every anchor at which all of the tile's blocks lie on the board, in flattened order
    // of the anchor (anchors may lie outside the board, and on cells without a spot). Each
    // placement whose every block lands on a cell that accepts it adds its cells to
    // _availableCells; with `firstOnly` the walk stops at the first such placement. Returns the
    // number of distinct cells added.
    int AddAvailablePositions(const TileController& tile, TileOrientation orientation, bool firstOnly);
    // Lists the blocks of the tile's shape in that orientation into _shapeBlocks; false when the
    // shape lacks some of the tile's blocks (a block gone, or no shape at all), since such a tile
    // never fits.
    bool ListShape(const TileController& tile, TileOrientation orientation);
    // Whether every block of _shapeBlocks is accepted with the anchor cell x + y × columns.
    bool AcceptsPlacement(int anchor, int columns) const;
    // What one cell takes, read off the spot layer and the colour grid (AcceptsBlock's rule):
    // nothing, a block of any colour, or a block of one colour.
    struct CellRule {
        enum class Kind : std::uint8_t { Refuses, AnyColor, OneColor };
        Kind kind = Kind::Refuses;
        const ColorPrototypeSO* color = nullptr;
    };

    // Brings the colour grid and the cell rules up to date with the block and spot layers; they
    // are built again only after one of the layers changed.
    void UpdatePlacementRules();
    // The rule of the cell as the colour grid gives it; `hasSpot`: a spot stands on the cell.
    CellRule RuleOf(int cell, bool hasSpot) const;
    // Builds the colour grid from the occupied cells of the block layer.
    void FillColorGrid(Framework::Grid<ColorCell>& grid) const;
    // The placement rule for one block, shared by the availability search and the drop: the cell
    // holds a spot and no block, and every board block next to it has the block's colour. Reads
    // the cell rules as last updated.
    bool AcceptsBlock(int cell, const ColorPrototypeSO* color) const;
    static bool IsOver(const Engine::Bounds& blockBox, const glm::vec3& spotPosition);

    // Lists every projection of the tile's blocks on the available cells' spots into _projections.
    void CollectProjections(const TileController& tile);
    // Records the tile's position as the good one, shows the projected colours and lists the
    // projected spots' cells, where the match search sees the held tile's blocks.
    void RecordGoodPosition(const TileController& tile);
    // Lists the spot among the good position's projected spots; false when the list is full.
    bool ListSpot(int cell);
    // Searches the block layer with the held tile's blocks on the projected cells (the board as
    // the drop would leave it) and lights the tile and the board blocks of the match it finds.
    void PreviewMatch(const TileController& tile);
    void ResetLastSelection();
    void ResetGlow(const TileController& tile);
    // Every board block glows when `showMatch` and the last search's match covers it; none
    // glows otherwise.
    void SetBoardGlow(bool showMatch);
    // Whether the position lies on the board and its cell holds a block.
    bool HoldsBlock(std::span<const GridContent<IBlock>> blocks, const GridPosition& position) const;
    static void SetTileGlow(const TileController& tile, bool state);
    // The first spot cell in flattened order that the block is over, that accepts it and that no
    // earlier block of the tile has taken; -1 when there is none.
    int FindTarget(const TileBlockController& block, std::span<const int> taken) const;
    void PlaceBlock(const Engine::Ref<TileBlockController>& block, int cell);
    void DropCollectable(const TileBlockController& block, int cell);

    bool TryResolveMatch(const IBoardGrid<IBlock>& blockGrid, std::shared_ptr<MatchCollection>& matchCollection);

    std::shared_ptr<Board> _board;
    std::shared_ptr<IBoardGrid<IBlock>> _blockGrid;
    std::shared_ptr<IBoardGrid<ISpot>> _boardSpotGrid;
    std::shared_ptr<IBoardGrid<ITerminal>> _terminalGrid;
    std::shared_ptr<IBoardGrid<ICollectableContainer>> _collectableGrid;
    GoodDragPosition _lastDragGoodPosition;

    // Scratch, reused between calls.
    std::unique_ptr<Framework::Grid<ColorCell>> _colorGrid;
    // Per cell, what it takes: the colour grid boiled down to what a placement asks, kept small
    // so that the availability search over a large board stays in cache.
    std::vector<CellRule> _cellRules;
    // The block and spot layers' change counts when the rules were built; none before the first.
    std::uint64_t _rulesBlockChanges = 0;
    std::uint64_t _rulesSpotChanges = 0;
    bool _rulesBuilt = false;
    std::vector<ShapeBlock> _shapeBlocks;
    CellSet _availableCells;
    std::vector<Projection> _projections;
    // The cells of the good position's projections onto spots, in projection order: where the
    // preview's match search places the held tile's blocks.
    std::vector<int> _projectedCells;
    MatchSearch _matchSearch;
};

} // namespace Tarnwick::Game

// Colour cells are held by value; a cell without colours is an empty cell.
template <>
struct Tarnwick::Framework::GridCellTraits<Tarnwick::Game::BoardGridManager::ColorCell> {
    using Value = Tarnwick::Game::BoardGridManager::ColorCell;

    static bool HasContent(const Value& value) { return value.Count() > 0; }
};
