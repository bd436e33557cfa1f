/*
 * Works out where a tile may go on the board, previews the drop during a drag and carries it out.
 * The block and spot layers are boiled down to one colour rule per cell, which
 * UpdatePlacementRules renews before a search or a drop reads it. A drag runs from SelectTile
 * through DragTile to TryDropTile or CancelDrag, which share the last good position and the list
 * of spots coloured for it. The shape, projection and available-cell lists are reused between
 * calls, so their contents last only until the next search. Resolve then takes a found match off
 * the layers.
 */
#include "game/level/BoardGridManager.h"

#include "engine/geometry/Bounds.h"
#include "engine/scene/Transform.h"
#include "engine/util/ArrayPool.h"
#include "game/board/BoardSpotHighlightState.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableContainer.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/TileBlockController.h"
#include "game/match/MatchCollection.h"
#include "game/tile/TileController.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Game {

namespace {

// CanDropTile stops at the first turn that fits, so this order changes how soon it ends but not
// its answer.
constexpr TileOrientation DropOrder[TileOrientationCount] = {TileOrientation::HORIZONTAL_0, TileOrientation::VERTICAL_90,
                                                             TileOrientation::HORIZONTAL_180,
                                                             TileOrientation::VERTICAL_270};

// Fetches a layer the manager cannot work without and throws when the board lacks it, so the
// methods below use these layers with no null test. The terminal layer does not go through here:
// it may be absent, and each user of it checks.
template <class T>
std::shared_ptr<IBoardGrid<T>> RequireLayer(const Board& board, const char* what)
{
    std::shared_ptr<IBoardGrid<T>> layer = board.GetLayer<T>();
    if (layer == nullptr) {
        throw std::invalid_argument(std::string("the board has no ") + what +
                                    " layer; placing tiles needs its spot, block and collectable-container layers");
    }
    return layer;
}

// Hands back the pointer it was given, so that the check fits into the constructor's initialiser
// list and a null board throws instead of being dereferenced for its layers.
const std::shared_ptr<Board>& RequireBoard(const std::shared_ptr<Board>& board)
{
    if (board == nullptr) {
        throw std::invalid_argument("a board grid manager needs a board, not none");
    }
    return board;
}

Engine::ArrayLease<GridPosition> RentPositions(int count)
{
    return Engine::ArrayPool<GridPosition>::Shared().Rent(static_cast<std::size_t>(count));
}

std::span<GridPosition> All(Engine::ArrayLease<GridPosition>& lease)
{
    return std::span<GridPosition>(lease.Data(), lease.Length());
}

bool Contains(const Framework::StackCollection<int>& cells, int cell)
{
    for (std::int32_t index = 0; index < cells.Count(); ++index) {
        if (cells[index] == cell) {
            return true;
        }
    }
    return false;
}

} // namespace

bool BoardGridManager::ColorCell::ContainsColor(const ColorPrototypeSO* color) const
{
    for (int index = 0; index < _count; ++index) {
        if (_colors[static_cast<std::size_t>(index)] == color) {
            return true;
        }
    }
    return false;
}

// Counts distinct colours only: the same colour from two neighbours still gives a count of 1,
// which RuleOf relies on to tell one colour from several. Once MaxColors are held, further ones
// are dropped.
void BoardGridManager::ColorCell::AddColor(const ColorPrototypeSO* color)
{
    if (!ContainsColor(color) && _count < MaxColors) {
        _colors[static_cast<std::size_t>(_count++)] = color;
    }
}

BoardGridManager::BoardGridManager(std::shared_ptr<Board> board)
    : _board(RequireBoard(board)), _blockGrid(RequireLayer<IBlock>(*_board, "block")),
      _boardSpotGrid(RequireLayer<ISpot>(*_board, "spot")), _terminalGrid(_board->GetLayer<ITerminal>()),
      _collectableGrid(RequireLayer<ICollectableContainer>(*_board, "collectable-container")),
      _colorGrid(std::make_unique<Framework::Grid<ColorCell>>(_board->Columns(), _board->Rows())),
      _availableCells(_blockGrid->Size()), _matchSearch(_board->Columns(), _board->Rows())
{
    // Room for the shapes the game deals; a larger tile grows the list once.
    _shapeBlocks.reserve(16);
    _projectedCells.reserve(16);
    // Indexed by flattened cell and sized by the block layer, but filled by walking the spot
    // layer, so the spot layer must not have more cells than the block layer.
    _cellRules.resize(static_cast<std::size_t>(_blockGrid->Size()));
}

BoardGridManager::~BoardGridManager() = default;

// Undoes the highlights of SelectTile and the preview colours on every spot. The recorded drag
// position and the glow of blocks stay as they are.
void BoardGridManager::Clear()
{
    for (int cell = 0; cell < _boardSpotGrid->Size(); ++cell) {
        if (ISpot* spot = _boardSpotGrid->GetCellValue(cell).Get()) {
            spot->ResetProjectionColor();
            spot->SetHighlightState(BoardSpotHighlightState::NORMAL);
        }
    }
}

// Asks for the first fitting placement only, so afterwards _availableCells holds the cells of that
// one placement, not all the places the tile could go.
bool BoardGridManager::CanDropTile(const TileController& tile)
{
    for (const TileOrientation orientation : DropOrder) {
        if (AddAvailablePositions(tile, orientation, true) > 0) {
            return true;
        }
    }
    return false;
}

void BoardGridManager::SelectTile(const TileController& tile)
{
    ResetLastSelection();
    _lastDragGoodPosition.IsValid = false;
    _lastDragGoodPosition.SpotPositions.Clear();

    Engine::ArrayLease<GridPosition> output = RentPositions(_blockGrid->Size());
    // Called for its effect on _availableCells, which the loop below reads to choose each spot's
    // highlight.
    GetAvailableSlots(tile, tile.GetOrientation(), All(output));
    for (int cell = 0; cell < _boardSpotGrid->Size(); ++cell) {
        if (ISpot* spot = _boardSpotGrid->GetCellValue(cell).Get()) {
            spot->SetHighlightState(_availableCells.Contains(cell) ? BoardSpotHighlightState::NORMAL
                                                                   : BoardSpotHighlightState::INACTIVE);
        }
    }
}

void BoardGridManager::DragTile(const TileController& tile)
{
    // Only the set of available cells is read here: no position array is rented and filled.
    AddAvailablePositions(tile, tile.GetOrientation(), false);
    // Reads the _availableCells that the search above has just filled, so the two calls cannot be
    // swapped.
    CollectProjections(tile);
    // Counts pairs of a spot and a block, so a tile of three blocks needs at least three pairs
    // before its position is recorded as good.
    if (_projections.size() >= tile.GetBlocks().size()) {
        RecordGoodPosition(tile);
        PreviewMatch(tile);
    } else if (_projections.empty() && _lastDragGoodPosition.IsValid) {
        // The tile has left all its available spots. Dropping the good position here means that a
        // later TryDropTile keeps the tile where it is, and that further moves off the spots skip
        // this clean-up.
        _lastDragGoodPosition.IsValid = false;
        ResetLastSelection();
        ResetGlow(tile);
    }
    // Some projections but fewer than the tile's blocks: the previous preview stays.
}

void BoardGridManager::CollectProjections(const TileController& tile)
{
    _projections.clear();
    const std::vector<Engine::Ref<TileBlockController>>& blocks = tile.GetBlocks();
    // Each block's box is read once here instead of once per spot in the loop below. The slot of a
    // missing block is not filled, which is why that loop tests IsNone before it uses a box.
    Engine::ArrayLease<Engine::Bounds> boxes = Engine::ArrayPool<Engine::Bounds>::Shared().Rent(blocks.size());
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        if (const TileBlockController* block = blocks[index].Get()) {
            boxes[index] = block->GetBounds();
        }
    }
    const std::span<const GridContent<ISpot>> spots = _boardSpotGrid->GetCells();
    for (int cell = 0; cell < static_cast<int>(spots.size()); ++cell) {
        const ISpot* spot = _availableCells.Contains(cell) ? spots[static_cast<std::size_t>(cell)].Content().Get() : nullptr;
        if (spot == nullptr) {
            continue;
        }
        const glm::vec3 spotPosition = spot->GetWorldPosition();
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            if (!blocks[index].IsNone() && IsOver(boxes[index], spotPosition)) {
                // The pairs come out ordered by cell and then by block, and a cell appears twice
                // when two blocks are over its spot. RecordGoodPosition colours in this order, so
                // the later block's colour is the one that stays.
                _projections.push_back(Projection{cell, static_cast<int>(index)});
            }
        }
    }
}

void BoardGridManager::RecordGoodPosition(const TileController& tile)
{
    ResetLastSelection();
    _lastDragGoodPosition.Position = tile.GetTransform().GetPosition();
    _lastDragGoodPosition.IsValid = true;
    _lastDragGoodPosition.SpotPositions.Clear();

    _projectedCells.clear();
    const std::vector<Engine::Ref<TileBlockController>>& blocks = tile.GetBlocks();
    for (const Projection& projection : _projections) {
        ISpot* spot = _boardSpotGrid->GetCellValue(projection.cell).Get();
        if (spot == nullptr) {
            continue;
        }
        const Engine::Ref<ColorPrototypeSO>& color = blocks[static_cast<std::size_t>(projection.block)]->GetColor();
        // The spot is listed even when the block has no colour; ListSpot runs first and the colour
        // test only decides whether to paint.
        if (ListSpot(projection.cell) && !color.IsNone()) {
            spot->SetProjectionColor(color);
        }
        // Kept even for a spot that found no room in the list, so the match preview still sees all
        // the cells under the tile.
        _projectedCells.push_back(projection.cell);
    }
}

bool BoardGridManager::ListSpot(int cell)
{
    // The list holds a spot once. A tile over more distinct spots than it can list shows no
    // colour on the extra ones, so that no projection is ever left behind unreset.
    Framework::StackCollection<int>& listed = _lastDragGoodPosition.SpotPositions;
    if (Contains(listed, cell)) {
        return true;
    }
    if (listed.Count() == listed.Capacity) {
        return false;
    }
    listed.Add(cell);
    return true;
}

// Searches with the projected cells beside the placed blocks, so a match shows before anything is
// dropped. Without a terminal layer or a match both glows are switched off, which also clears what
// an earlier move had lit.
void BoardGridManager::PreviewMatch(const TileController& tile)
{
    Engine::Ref<ITerminal> origin;
    if (_terminalGrid == nullptr || !_matchSearch.Find(*_blockGrid, _projectedCells, *_terminalGrid, origin)) {
        ResetGlow(tile);
        return;
    }
    SetTileGlow(tile, true);
    SetBoardGlow(true);
}

// Ends a drag without a drop. The highlight states that SelectTile set are not touched here; Clear
// puts those back to normal.
void BoardGridManager::CancelDrag(const TileController& tile)
{
    ResetGlow(tile);
    ResetLastSelection();
    _lastDragGoodPosition.IsValid = false;
    _lastDragGoodPosition.SpotPositions.Clear();
}

// Works from the listed cells, so it has to run before the list is cleared or refilled; otherwise
// the spots of the previous preview would keep their colour. It leaves the list itself unchanged,
// and running it twice does no harm.
void BoardGridManager::ResetLastSelection()
{
    const Framework::StackCollection<int>& listed = _lastDragGoodPosition.SpotPositions;
    for (std::int32_t index = 0; index < listed.Count(); ++index) {
        if (ISpot* spot = _boardSpotGrid->GetCellValue(listed[index]).Get()) {
            spot->ResetProjectionColor();
        }
    }
}

void BoardGridManager::ResetGlow(const TileController& tile)
{
    SetTileGlow(tile, false);
    SetBoardGlow(false);
}

// Shows the result of the latest _matchSearch.Find, so that search must come first when showMatch
// is true. Blocks outside the match are set to dark in the same pass, so no separate reset is
// needed between two previews.
void BoardGridManager::SetBoardGlow(bool showMatch)
{
    const std::span<const GridContent<IBlock>> blocks = _blockGrid->GetCells();
    for (std::size_t cell = 0; cell < blocks.size(); ++cell) {
        if (IBlock* block = blocks[cell].Content().Get()) {
            block->SetGlowState(showMatch && _matchSearch.Covers(static_cast<int>(cell)));
        }
    }
}

void BoardGridManager::SetTileGlow(const TileController& tile, bool state)
{
    for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
        if (TileBlockController* target = block.Get()) {
            target->SetGlowState(state);
        }
    }
}

// All or nothing for the layers: a target is found for every block before the first one is placed,
// so a false return leaves the board's blocks and collectables as they were. The tile itself may
// already have been moved to its last good position, and the glows are off either way.
bool BoardGridManager::TryDropTile(TileController& tile)
{
    SetTileGlow(tile, false);
    if (_lastDragGoodPosition.IsValid) {
        // Comes before FindTarget reads the blocks' bounds, so the drop is judged from the last
        // good position and not from where the drag ended.
        tile.GetTransform().SetPosition(_lastDragGoodPosition.Position);
    }
    SetBoardGlow(false);
    // Renewed once, before all targets are chosen. The tile's own blocks are not on the board yet,
    // so they do not restrict one another's colours.
    UpdatePlacementRules();

    const std::vector<Engine::Ref<TileBlockController>>& blocks = tile.GetBlocks();
    Engine::ArrayLease<int> targets = Engine::ArrayPool<int>::Shared().Rent(blocks.size());
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const TileBlockController* block = blocks[index].Get();
        // Only the targets found so far are passed on: the third block gets a span of the first
        // two. A missing block counts as having no target and fails the whole drop.
        const int target = block == nullptr ? -1 : FindTarget(*block, std::span<const int>(targets.Data(), index));
        if (target < 0) {
            return false;
        }
        targets[index] = target;
    }
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        PlaceBlock(blocks[index], targets[index]);
    }
    EvaluateTerminals();
    return true;
}

// Returns the lowest flattened cell that accepts the colour, lies under the block and is not in
// `taken`, or -1 when there is none. Depends on the rule table, which the caller must have
// renewed.
int BoardGridManager::FindTarget(const TileBlockController& block, std::span<const int> taken) const
{
    const Engine::Bounds box = block.GetBounds();
    const ColorPrototypeSO* color = block.GetColor().Get();
    const std::span<const GridContent<ISpot>> spots = _boardSpotGrid->GetCells();
    for (int cell = 0; cell < static_cast<int>(spots.size()); ++cell) {
        // The cell's rule first: it is a table read, where the spot's world position is a walk
        // up its transforms.
        if (!AcceptsBlock(cell, color)) {
            continue;
        }
        const ISpot* spot = spots[static_cast<std::size_t>(cell)].Content().Get();
        if (spot == nullptr || !IsOver(box, spot->GetWorldPosition())) {
            continue;
        }
        // Two blocks of one tile never share a cell: the layer would keep only one of them.
        bool isTaken = false;
        for (const int other : taken) {
            isTaken = isTaken || other == cell;
        }
        if (!isTaken) {
            return cell;
        }
    }
    return -1;
}

void BoardGridManager::PlaceBlock(const Engine::Ref<TileBlockController>& block, int cell)
{
    const Engine::Transform& spotTransform = _boardSpotGrid->GetCellValue(cell)->GetTransform();
    Engine::Transform& transform = block->GetTransform();
    // The block becomes a sibling of the spot, not its child, so the spot's local position can be
    // copied as it stands.
    transform.SetParent(spotTransform.GetParent(), true);
    transform.SetLocalPosition(spotTransform.GetLocalPosition());
    _blockGrid->SetCellValue(cell, Engine::Ref<IBlock>(block));
    DropCollectable(*block, cell);
}

// Moves the block's collectable, if it gives one, to the board cell. A cell keeps one container: a
// second collectable joins the one already there, and a new container is made only for a cell
// without one.
void BoardGridManager::DropCollectable(const TileBlockController& block, int cell)
{
    Engine::Ref<Collectable> collectable;
    if (!block.TryGetDrop(collectable)) {
        return;
    }
    // PlaceBlock has already put the block under the spot's parent, so this is the board's parent
    // and not the tile's.
    Engine::Transform* boardParent = block.GetTransform().GetParent();
    Engine::Transform& collectableTransform = collectable->GetTransform();
    if (ICollectableContainer* container = _collectableGrid->GetCellValue(cell).Get()) {
        container->Add(collectable);
    } else {
        _collectableGrid->SetCellValue(cell, Engine::Ref<ICollectableContainer>(std::make_shared<CollectableContainer>(
                                                 collectable, collectableTransform.GetPosition(), boardParent)));
    }
    collectableTransform.SetParent(boardParent, true);
}

void BoardGridManager::EvaluateTerminals()
{
    if (_terminalGrid == nullptr) {
        return;
    }
    const std::span<const GridContent<ITerminal>> terminals = _terminalGrid->GetCells();
    const std::span<const GridContent<IBlock>> blocks = _blockGrid->GetCells();
    for (std::size_t cell = 0; cell < terminals.size(); ++cell) {
        ITerminal* terminal = terminals[cell].Content().Get();
        if (terminal == nullptr) {
            continue;
        }
        const GridCross cross = _colorGrid->GetCross(_colorGrid->GetPosition(static_cast<int>(cell)));
        for (int direction = 1; direction < GridCross::Count(); ++direction) {
            if (HoldsBlock(blocks, cross[direction])) {
                // The state is only ever raised here, and one block beside the terminal is enough.
                // Resolve is what lowers it, for the terminals of a match.
                terminal->SetConnectState(true);
                break;
            }
        }
    }
}

// The position test is needed beside the index range, because a column off the edge can still
// flatten to a real cell: with x + y * columns on a board 5 wide, column -1 of row 1 gives 4, the
// end of row 0.
bool BoardGridManager::HoldsBlock(std::span<const GridContent<IBlock>> blocks, const GridPosition& position) const
{
    const int cell = position.FlattedPosition();
    return _colorGrid->IsValidPosition(position) && cell >= 0 && cell < static_cast<int>(blocks.size()) &&
           blocks[static_cast<std::size_t>(cell)].HasContent();
}

// Takes a match off the board: its blocks and collectable containers leave their cells, while its
// terminals stay and are only disconnected. Without a match it returns false and changes no layer.
bool BoardGridManager::Resolve(std::shared_ptr<MatchCollection>& matchCollection)
{
    if (!TryResolveMatch(*_blockGrid, matchCollection)) {
        return false;
    }
    // The layers list only the match's cells, each in flattened order.
    for (const auto& entry : matchCollection->GetBlockLayer().Entries()) {
        if (entry.content.HasContent()) {
            _blockGrid->SetCellValue(entry.cell, Engine::Ref<IBlock>());
        }
    }
    for (const auto& entry : matchCollection->GetTerminalLayer().Entries()) {
        if (ITerminal* terminal = entry.content.Content().Get()) {
            terminal->SetConnectState(false);
        }
    }
    for (const auto& entry : matchCollection->GetCollectableLayer().Entries()) {
        if (entry.content.HasContent()) {
            _collectableGrid->SetCellValue(entry.cell, Engine::Ref<ICollectableContainer>());
        }
    }
    return true;
}

bool BoardGridManager::TryResolveMatch(const IBoardGrid<IBlock>& blockGrid,
                                       std::shared_ptr<MatchCollection>& matchCollection)
{
    // Emptied first, so that a false return hands back null and not a match from an earlier call.
    matchCollection.reset();
    Engine::Ref<ITerminal> origin;
    if (_terminalGrid == nullptr || !_matchSearch.Find(blockGrid, *_terminalGrid, origin)) {
        return false;
    }
    matchCollection = _matchSearch.BuildCollection(origin, *_blockGrid, *_terminalGrid, *_collectableGrid);
    return true;
}

// Writes without checking the length of `output`, which must hold at least as many positions as
// are returned; room for every cell of the board is enough. The cells also stay in _availableCells
// for the caller.
int BoardGridManager::GetAvailableSlots(const TileController& tile, TileOrientation orientation,
                                        std::span<GridPosition> output)
{
    const int count = AddAvailablePositions(tile, orientation, false);
    const std::span<const int> cells = _availableCells.Members();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        output[index] = _colorGrid->GetPosition(cells[index]);
    }
    return count;
}

// Gathers the cells of every placement that fits and returns how many distinct cells that makes,
// not how many placements. A tile of two blocks side by side that fits at cells 0 and 1 covers 0,
// 1 and 2, so the result is 3; with firstOnly it stops after the first and returns 2.
int BoardGridManager::AddAvailablePositions(const TileController& tile, TileOrientation orientation, bool firstOnly)
{
    UpdatePlacementRules();
    _availableCells.Clear();
    if (!ListShape(tile, orientation) || _shapeBlocks.empty()) {
        return 0;
    }
    // The anchors that keep every block of the shape on the board.
    int lowColumn = _shapeBlocks.front().column;
    int highColumn = lowColumn;
    int lowRow = _shapeBlocks.front().row;
    int highRow = lowRow;
    for (const ShapeBlock& block : _shapeBlocks) {
        lowColumn = std::min(lowColumn, block.column);
        highColumn = std::max(highColumn, block.column);
        lowRow = std::min(lowRow, block.row);
        highRow = std::max(highRow, block.row);
    }
    // The board's size read once: the layer is an interface, and a call through it for every
    // anchor is a good part of the search in WebAssembly.
    const int columns = _blockGrid->Columns();
    const int rows = _blockGrid->Rows();
    // A shape spanning columns -1 to 1 on a board 5 wide gets anchors 1 to 3, so no block falls
    // off either side. A shape wider or taller than the board gets an empty range and no
    // placement.
    for (int y = -lowRow; y < rows - highRow; ++y) {
        for (int x = -lowColumn; x < columns - highColumn; ++x) {
            if (!AcceptsPlacement(x + y * columns, columns)) {
                continue;
            }
            for (const ShapeBlock& block : _shapeBlocks) {
                _availableCells.Add(x + block.column + (y + block.row) * columns);
            }
            if (firstOnly) {
                return _availableCells.Count();
            }
        }
    }
    return _availableCells.Count();
}

// Lists the tile's blocks for one orientation, as offsets from the anchor. False means the grid
// holds fewer blocks than the tile, so a partial shape is never searched for. A missing grid
// passes only for a tile without blocks, and the caller then stops at the empty list.
bool BoardGridManager::ListShape(const TileController& tile, TileOrientation orientation)
{
    _shapeBlocks.clear();
    const TileController::ColorGrid& shape = tile.GetColorGridByOrientation(orientation);
    if (shape == nullptr) {
        return tile.GetBlocks().empty();
    }
    for (int index = 0; index < shape->Size(); ++index) {
        if (const TileBlockController* block = shape->GetContent(index).Content().Get()) {
            const GridPosition tileCell = shape->GetPosition(index);
            _shapeBlocks.push_back(ShapeBlock{tileCell.X(), tileCell.Y(), block->GetColor().Get()});
        }
    }
    return _shapeBlocks.size() >= tile.GetBlocks().size();
}

// Does no bounds check of its own: the anchor ranges in AddAvailablePositions keep each index on
// the board. On a board 5 wide, anchor 7 with a block at column 1, row 1 reads cell 7 + 1 + 5 =
// 13.
bool BoardGridManager::AcceptsPlacement(int anchor, int columns) const
{
    for (const ShapeBlock& block : _shapeBlocks) {
        if (!AcceptsBlock(anchor + block.column + block.row * columns, block.color)) {
            return false;
        }
    }
    return true;
}

// Rebuilds the rule table only when the block or spot layer reports another change count, so the
// repeated searches of a drag over an unchanged board cost two reads. _rulesBuilt forces the first
// build, when the counts could happen to equal the stored ones. A change that moves neither count
// goes unnoticed.
void BoardGridManager::UpdatePlacementRules()
{
    const std::uint64_t blockChanges = _blockGrid->GetChangeCount();
    const std::uint64_t spotChanges = _boardSpotGrid->GetChangeCount();
    if (_rulesBuilt && blockChanges == _rulesBlockChanges && spotChanges == _rulesSpotChanges) {
        return;
    }
    FillColorGrid(*_colorGrid);
    const std::span<const GridContent<ISpot>> spots = _boardSpotGrid->GetCells();
    for (std::size_t cell = 0; cell < spots.size(); ++cell) {
        _cellRules[cell] = RuleOf(static_cast<int>(cell), spots[cell].HasContent());
    }
    _rulesBlockChanges = blockChanges;
    _rulesSpotChanges = spotChanges;
    _rulesBuilt = true;
}

// A spot with no colour in or beside it takes any colour. The rule stays at its default for a cell
// without a spot, for an occupied cell and for a free cell between two or more colours.
BoardGridManager::CellRule BoardGridManager::RuleOf(int cell, bool hasSpot) const
{
    CellRule rule;
    if (!hasSpot) {
        return rule;
    }
    const ColorCell& colors = _colorGrid->GetContent(cell).Content();
    if (colors.Count() == 0) {
        rule.kind = CellRule::Kind::AnyColor;
    } else if (colors.empty && colors.Count() == 1) {
        // A free cell whose neighbours all have one colour takes that colour alone.
        rule.kind = CellRule::Kind::OneColor;
        rule.color = colors.FirstColor();
    }
    return rule;
}

void BoardGridManager::FillColorGrid(Framework::Grid<ColorCell>& grid) const
{
    // The grid is reused from one rebuild to the next, so without this the colours of removed
    // blocks would still restrict their neighbours.
    for (int cell = 0; cell < grid.Size(); ++cell) {
        grid.SetContent(ColorCell(), cell);
    }
    // The occupied cells in flattened order, read off the layer's cells in place.
    const std::span<const GridContent<IBlock>> blocks = _blockGrid->GetCells();
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const IBlock* block = blocks[index].Content().Get();
        if (block == nullptr) {
            continue;
        }
        const ColorPrototypeSO* color = block->GetColor().Get();
        const GridPosition occupied = grid.GetPosition(static_cast<int>(index));
        const GridCross cross = grid.GetCross(occupied);
        for (int direction = 0; direction < GridCross::Count(); ++direction) {
            const GridPosition& around = cross[direction];
            if (!grid.IsValidPosition(around)) {
                continue;
            }
            const bool isEmpty = !(around == occupied);
            // This is a copy, so the grid changes only when SetContent writes it back below.
            ColorCell cell = grid.GetContent(around).Content();
            if (cell.Count() == 0) {
                cell = ColorCell(color, isEmpty);
            } else {
                cell.AddColor(color);
                // Once the cell's own block has been counted, `empty` stays false whichever
                // neighbour comes before or after it. With blocks in cells 6 and 7, cell 7 is
                // first marked free by block 6 and then occupied by its own.
                cell.empty = cell.empty && isEmpty;
            }
            grid.SetContent(cell, around);
        }
    }
}

// A plain table read, valid only after UpdatePlacementRules. Colours are compared by address, so
// two colour objects that look alike still count as different.
bool BoardGridManager::AcceptsBlock(int cell, const ColorPrototypeSO* color) const
{
    const CellRule& rule = _cellRules[static_cast<std::size_t>(cell)];
    return rule.kind == CellRule::Kind::AnyColor || (rule.kind == CellRule::Kind::OneColor && rule.color == color);
}

// Compares only x and z by putting both the box centre and the spot at height 0, so a tile lifted
// above the board still counts as over the spots beneath it. A box centred at (2, 3, 1) is tested
// as if at (2, 0, 1).
bool BoardGridManager::IsOver(const Engine::Bounds& blockBox, const glm::vec3& spotPosition)
{
    Engine::Bounds flat = blockBox;
    flat.SetCenter(glm::vec3(blockBox.GetCenter().x, 0.0f, blockBox.GetCenter().z));
    return flat.Contains(glm::vec3(spotPosition.x, 0.0f, spotPosition.z));
}

} // namespace Tarnwick::Game
