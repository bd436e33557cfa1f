/*
 * Turns a mounted board, its tiles and a level prototype into a SolverLevel of plain numbers, so
 * that the solver need not touch the game's objects. One Numbering passes through the reading
 * steps, which gives an asset the same number on the board, in a tile and in a goal. The board's
 * colours and terminals are read first, then tiles and goals, and last the collectables on the
 * board, whose table needs the final count of kinds. One Build takes objects already mounted; the
 * other mounts a prototype in a temporary scene and passes the result to the first.
 */
#include "game/solver/SolverLevelBuilder.h"

#include "engine/assets/AssetObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/board/Board.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableSO.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ISpot.h"
#include "game/board/ITerminal.h"
#include "game/board/TileBlockController.h"
#include "game/goals/BlockGoal.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/MatchGoal.h"
#include "game/level/LevelBoardGridMounterFactory.h"
#include "game/level/LevelHandMounterFactory.h"
#include "game/level/LevelPrototype.h"
#include "game/tile/TileAnchor.h"
#include "game/tile/TileController.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {

namespace {

std::size_t Index(int index)
{
    return static_cast<std::size_t>(index);
}

std::string PathOrEmpty(const Engine::AssetObject* asset)
{
    return asset == nullptr ? std::string() : asset->GetAssetPath();
}

// Numbers the colours and collectable kinds of one level as they are met.
class Numbering {
public:
    // Slot 0 of the names is filled up front because colours count from 1, so a colour's number is
    // also the index of its name. Kinds count from 0 and need no such filler.
    explicit Numbering(SolverLevel& level) : _level(level) { _level.colorNames.assign(1, std::string()); }

    // 1 and up; a block without a colour asset gets a number of its own too.
    std::uint8_t Color(const ColorPrototypeSO* color)
    {
        const auto found = std::find(_colors.begin(), _colors.end(), color);
        if (found != _colors.end()) {
            return static_cast<std::uint8_t>(found - _colors.begin() + 1);
        }
        // The highest number handed out is 254, so the narrowing to a byte below loses nothing. A
        // colour met before has already returned above and still works when the table is full.
        if (_colors.size() >= 254) {
            throw std::invalid_argument("the level uses more than 254 block colours");
        }
        // A null colour is stored like any other pointer, so all blocks without a colour asset
        // share one number.
        _colors.push_back(color);
        _level.colorNames.push_back(PathOrEmpty(color));
        return static_cast<std::uint8_t>(_colors.size());
    }

    // 0 and up; -1 for none.
    int Kind(const CollectableSO* kind)
    {
        if (kind == nullptr) {
            return -1;
        }
        const auto found = std::find(_kinds.begin(), _kinds.end(), kind);
        if (found != _kinds.end()) {
            return static_cast<int>(found - _kinds.begin());
        }
        // The highest number is 126, which keeps the cast to a signed byte in TileOf exact.
        if (_kinds.size() >= 127) {
            throw std::invalid_argument("the level uses more than 127 collectable kinds");
        }
        _kinds.push_back(kind);
        _level.collectableNames.push_back(PathOrEmpty(kind));
        return static_cast<int>(_kinds.size()) - 1;
    }

    int Kinds() const { return static_cast<int>(_kinds.size()); }

private:
    // Held by reference and written to while numbering, so the level must outlive this object and
    // its name lists must grow in step with the two vectors below.
    SolverLevel& _level;
    std::vector<const ColorPrototypeSO*> _colors;
    std::vector<const CollectableSO*> _kinds;
};

// Null stands for a block without a drop; Numbering::Kind turns that into -1.
const CollectableSO* DropKind(const TileBlockController& block)
{
    Engine::Ref<Collectable> drop;
    return block.TryGetDrop(drop) ? drop->GetData().Get() : nullptr;
}

// The cell of `block` in the laid-out grid of one turn, or -1.
int CellOf(const TileController::ColorGrid& grid, const TileBlockController* block)
{
    // A null grid skips the loop and gives -1, the same answer as a block that is not in the grid.
    for (int index = 0; grid != nullptr && index < grid->Size(); ++index) {
        if (grid->GetContent(index).Content().Get() == block) {
            return index;
        }
    }
    return -1;
}

// Stores each turn of the tile as block offsets from its anchor, so a placement needs no more than
// the anchor's cell. With the anchor at (1, 0), a block at (2, 1) becomes dx 1, dy 1, and the
// anchor itself becomes 0, 0.
SolverLevel::Tile TileOf(const TileController& tile, Numbering& numbering)
{
    SolverLevel::Tile result;
    result.name = tile.GetObjectName();
    result.orientation = static_cast<int>(tile.GetOrientation());
    const TileBlockController* anchor = TileAnchor::Of(tile);
    for (int orientation = 0; orientation < SolverLevel::Orientations; ++orientation) {
        const TileController::ColorGrid& grid = tile.GetColorGridByOrientation(static_cast<TileOrientation>(orientation));
        const int anchorCell = CellOf(grid, anchor);
        // Catches a missing grid as well as a missing anchor, so the code below may dereference
        // the grid.
        if (anchorCell < 0) {
            throw std::invalid_argument("tile \"" + tile.GetObjectName() + "\" has no laid-out blocks in orientation " +
                                        std::to_string(orientation));
        }
        const GridPosition origin = grid->GetPosition(anchorCell);
        std::vector<SolverLevel::Block>& shape = result.shapes[Index(orientation)];
        for (int index = 0; index < grid->Size(); ++index) {
            const TileBlockController* block = grid->GetContent(index).Content().Get();
            if (block == nullptr) {
                continue;
            }
            const GridPosition cell = grid->GetPosition(index);
            const int kind = numbering.Kind(DropKind(*block));
            shape.push_back(SolverLevel::Block{cell.X() - origin.X(), cell.Y() - origin.Y(),
                                               numbering.Color(block->GetColor().Get()),
                                               static_cast<std::int8_t>(kind)});
        }
    }
    return result;
}

// Translates a goal by its dynamic type. The casts are tried in order and the first that succeeds
// decides, so a goal that passes several of them takes the earliest kind.
SolverLevel::Goal GoalOf(const Goal& goal, Numbering& numbering)
{
    SolverLevel::Goal result;
    // SolverRules counts goal progress in bytes that stop at 255, so a higher target could not be
    // reached there: 300 is stored as 255.
    result.target = std::clamp(goal.GetTarget(), 0, 255);
    if (const auto* colors = dynamic_cast<const ColorBlockGoal*>(&goal)) {
        result.kind = SolverLevel::Goal::Kind::ColorBlocks;
        const ColorPrototypeSO* color = colors->GetColorTarget().Get();
        // A goal without a colour gets -1, which equals no block colour, as those start at 1.
        // Passing null to the numbering would instead give it the number shared by colourless
        // blocks.
        result.filter = color == nullptr ? -1 : numbering.Color(color);
    } else if (const auto* collectables = dynamic_cast<const CollectableGoal*>(&goal)) {
        result.kind = SolverLevel::Goal::Kind::Collectables;
        // This also registers a kind that no tile drops, so the filter has a column of its own in
        // the collectables table.
        result.filter = numbering.Kind(collectables->GetCollectableTarget().Get());
    } else if (dynamic_cast<const BlockGoal*>(&goal) != nullptr) {
        result.kind = SolverLevel::Goal::Kind::Blocks;
    } else if (dynamic_cast<const MatchGoal*>(&goal) != nullptr) {
        result.kind = SolverLevel::Goal::Kind::Matches;
    } else {
        throw std::invalid_argument("the solver knows no goal of this kind");
    }
    return result;
}

// Numbers the terminals in ascending cell order and keeps both directions: terminalAt leads from
// cell to number, with -1 for none, and terminalCells leads back. SolverRules::FindMatch tries
// them in this order, so it decides which match wins.
void ReadTerminals(const Board& board, SolverLevel& level)
{
    level.terminalAt.assign(Index(level.Cells()), -1);
    const std::shared_ptr<IBoardGrid<ITerminal>> terminals = board.GetLayer<ITerminal>();
    std::vector<const ITerminal*> found;
    for (int cell = 0; terminals != nullptr && cell < terminals->Size(); ++cell) {
        if (const ITerminal* terminal = terminals->GetCellValue(cell).Get()) {
            level.terminalAt[Index(cell)] = static_cast<int>(found.size());
            level.terminalCells.push_back(cell);
            found.push_back(terminal);
        }
    }
    // A square table with row a and column b. With 3 terminals, the pair (1, 2) sits at 1 * 3 + 2
    // = 5.
    level.compatible.assign(found.size() * found.size(), 0);
    for (std::size_t a = 0; a < found.size(); ++a) {
        for (std::size_t b = 0; b < found.size(); ++b) {
            // The a != b test comes first, so a terminal is not asked about itself and the
            // diagonal stays 0. Each direction is asked separately; no symmetry is assumed.
            level.compatible[a * found.size() + b] = a != b && found[a]->IsCompatible(*found[b]) ? 1 : 0;
        }
    }
}

void ReadBoard(const Board& board, SolverLevel& level, Numbering& numbering)
{
    const std::shared_ptr<IBoardGrid<ISpot>> spots = board.GetLayer<ISpot>();
    const std::shared_ptr<IBoardGrid<IBlock>> blocks = board.GetLayer<IBlock>();
    level.spots.assign(Index(level.Cells()), 0);
    level.board.blocks.assign(Index(level.Cells()), SolverLevel::NoColor);
    for (int cell = 0; cell < level.Cells(); ++cell) {
        // The flag says that the cell has a spot, not that it is free; occupancy is kept in
        // board.blocks. A missing layer reads as no spots at all.
        level.spots[Index(cell)] = spots != nullptr && !spots->GetCellValue(cell).IsNone() ? 1 : 0;
        if (const IBlock* block = blocks != nullptr ? blocks->GetCellValue(cell).Get() : nullptr) {
            level.board.blocks[Index(cell)] = numbering.Color(block->GetColor().Get());
        }
    }
    ReadTerminals(board, level);
}

// Works in two passes, because reading the containers can itself add kinds and so change the width
// of a table row. Numbers are gathered per cell first, and the table is sized once they are
// complete.
void ReadCollectables(const Board& board, SolverLevel& level, Numbering& numbering)
{
    const std::shared_ptr<IBoardGrid<ICollectableContainer>> containers = board.GetLayer<ICollectableContainer>();
    std::vector<std::vector<int>> kindsPerCell(Index(level.Cells()));
    for (int cell = 0; containers != nullptr && cell < containers->Size(); ++cell) {
        if (const ICollectableContainer* container = containers->GetCellValue(cell).Get()) {
            for (const Engine::Ref<CollectableSO>& kind : container->GetCollectables()) {
                const int number = numbering.Kind(kind.Get());
                // Empty references are numbered -1 and dropped here, since they have no column.
                if (number >= 0) {
                    kindsPerCell[Index(cell)].push_back(number);
                }
            }
        }
    }
    level.collectableKinds = numbering.Kinds();
    level.board.collectables.assign(Index(level.Cells() * level.collectableKinds), 0);
    for (int cell = 0; cell < level.Cells(); ++cell) {
        for (const int kind : kindsPerCell[Index(cell)]) {
            // One row per cell, one column per kind: with 3 kinds, kind 2 on cell 4 is entry 4 * 3
            // + 2 = 14.
            std::uint8_t& count = level.board.collectables[Index(cell * level.collectableKinds + kind)];
            // The sum is formed as an int, so the count stays at 255 instead of wrapping to 0.
            count = static_cast<std::uint8_t>(std::min(count + 1, 255));
        }
    }
}

} // namespace

SolverLevel SolverLevelBuilder::Build(const Board& board, std::span<const Engine::Ref<TileController>> tiles,
                                      const LevelPrototype& prototype, int minHandToRefill)
{
    if (prototype.handSpots > static_cast<int>(SolverState::MaxHandSpots)) {
        throw std::invalid_argument("the solver takes levels of at most " + std::to_string(SolverState::MaxHandSpots) +
                                    " hand spots, not " + std::to_string(prototype.handSpots));
    }
    SolverLevel level;
    level.columns = board.Columns();
    level.rows = board.Rows();
    level.handSpots = std::max(prototype.handSpots, 0);
    level.minHandToRefill = minHandToRefill;
    level.moves = prototype.movements;
    Numbering numbering(level);
    ReadBoard(board, level, numbering);
    for (const Engine::Ref<TileController>& tile : tiles) {
        if (const TileController* controller = tile.Get()) {
            // A tile's position in this list is the number by which hands refer to it. Empty
            // references are skipped, so the numbers stay without gaps.
            level.tiles.push_back(TileOf(*controller, numbering));
        }
    }
    for (const std::shared_ptr<Goal>& goal : prototype.Goals()) {
        if (goal != nullptr) {
            level.goals.push_back(GoalOf(*goal, numbering));
        }
    }
    // Last: every kind is known once tiles and goals are read.
    ReadCollectables(board, level, numbering);
    level.AssignLikeness();
    return level;
}

// The scene is declared before the board and the tiles and is therefore destroyed after them. The
// level is built before any of the three goes away.
SolverLevel SolverLevelBuilder::Build(const LevelPrototype& prototype, const LevelBoardGridDictionarySO& dictionary,
                                      int minHandToRefill)
{
    Engine::Scene scene("Solver", Engine::Scene::Mode::Running);
    Engine::Transform& boardParent = scene.CreateObject("Board").GetTransform();
    const std::shared_ptr<Board> board = LevelBoardGridMounterFactory(dictionary).Mount(prototype, boardParent);
    const std::vector<Engine::Ref<TileController>> tiles = LevelHandMounterFactory().Mount(prototype, scene);
    return Build(*board, tiles, prototype, minHandToRefill);
}

} // namespace Tarnwick::Game
