/*
 * Turns a level's record into a board: it walks the cells row by row, decodes each key into
 * characters, clones the templates they name and notes where the clones belong. The clones go
 * under the board parent only after the whole text is read, because the parent is first moved by
 * the centre of the occupied cells. Both Mount overloads run Check before MountChecked, which
 * indexes the keys without testing their number again.
 */
#include "game/level/LevelBoardGridMounterFactory.h"

#include "engine/geometry/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Utf8.h"
#include "game/board/Board.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardTile.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ISpot.h"
#include "game/board/ITerminal.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/level/LevelLimits.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarnwick::Game {

namespace {

// A clone waiting to go under the board parent, with the local position of its cell. The pointer
// does not own the transform and is used within one MountChecked call.
struct Placement {
    Engine::Transform* transform;
    glm::vec3 localPosition;
};

// "spot (x,y - index)".
std::string CellName(const char* kind, const Framework::GridPosition& position)
{
    return std::string(kind) + " (" + std::to_string(position.X()) + "," + std::to_string(position.Y()) + " - " +
           std::to_string(position.FlattedPosition()) + ")";
}

// Adds the tile to the layer of T when the cast finds that interface on it; otherwise returns
// false with the board and the name untouched. A null kind still adds the item but keeps its
// object's name, which is how blocks are mounted.
template <class T>
bool TryAddAs(Board& board, const Framework::GridPosition& position, BoardTile& tile, const char* kind)
{
    T* item = dynamic_cast<T*>(&tile);
    if (item == nullptr) {
        return false;
    }
    board.AddItem<T>(position, Engine::Ref<T>(item));
    if (kind != nullptr) {
        tile.GetSceneObject().SetName(CellName(kind, position));
    }
    return true;
}

// Clones are made in the parent's scene, so a parent without one is refused before a board or an
// item exists.
Engine::Scene& SceneOf(const Engine::Transform& boardParent)
{
    Engine::Scene* scene = boardParent.GetScene();
    if (scene == nullptr) {
        throw std::logic_error("the board parent \"" + boardParent.GetObjectName() + "\" is in no scene");
    }
    return *scene;
}

} // namespace

void LevelBoardGridMounterFactory::Check(const LevelPrototype& prototype, const std::string& levelName)
{
    const BoardGridPrototype& grid = prototype.boardGrid;
    const std::string where = (levelName.empty() ? std::string() : "level \"" + levelName + "\": ") + "the board of " +
                              std::to_string(grid.rows) + " rows and " + std::to_string(grid.columns) + " columns";
    if (grid.rows < 1 || grid.columns < 1) {
        throw std::invalid_argument(where + " needs at least one row and one column");
    }
    if (grid.rows > LevelLimits::MaxBoardSide || grid.columns > LevelLimits::MaxBoardSide) {
        throw std::invalid_argument(where + " is too large: a board has at most " +
                                    std::to_string(LevelLimits::MaxBoardSide) + " rows and columns");
    }
    // The product is taken in 64 bits, which two int factors cannot overflow. 3 rows of 4 columns
    // need exactly 12 keys; both fewer and more are refused.
    const std::int64_t cells = static_cast<std::int64_t>(grid.rows) * grid.columns;
    if (static_cast<std::int64_t>(grid.keys.size()) != cells) {
        throw std::invalid_argument(where + " needs " + std::to_string(cells) + " keys, one per cell, but has " +
                                    std::to_string(grid.keys.size()));
    }
}

std::shared_ptr<Board> LevelBoardGridMounterFactory::Mount(const LevelPrototype& prototype,
                                                           Engine::Transform& boardParent) const
{
    // There is no asset to name here, so with the empty name the error text starts at "the board
    // of".
    Check(prototype, std::string());
    return MountChecked(prototype, boardParent);
}

std::shared_ptr<Board> LevelBoardGridMounterFactory::Mount(const LevelPrototypeSO& levelPrototype,
                                                           Engine::Transform& boardParent) const
{
    // The record is built once, so what Check has seen is exactly what is mounted.
    const LevelPrototype prototype = levelPrototype.GetLevelPrototype();
    Check(prototype, levelPrototype.GetName());
    return MountChecked(prototype, boardParent);
}

std::shared_ptr<Board> LevelBoardGridMounterFactory::MountChecked(const LevelPrototype& prototype,
                                                                  Engine::Transform& boardParent) const
{
    const int rows = prototype.boardGrid.rows;
    const int columns = prototype.boardGrid.columns;
    const std::vector<BoardGridPrototypeCell>& keys = prototype.boardGrid.keys;
    Engine::Scene& scene = SceneOf(boardParent);

    auto board = std::make_shared<Board>(columns, rows);
    board->AddLayer<IBlock>(std::make_shared<BoardGrid<IBlock>>(columns, rows));
    board->AddLayer<ICollectableContainer>(std::make_shared<BoardGrid<ICollectableContainer>>(columns, rows));

    // The box of the cells that hold an item, in the board parent's frame.
    Engine::Bounds box;
    // Tells the first item that joins a layer, which starts the box at its own cell, from later
    // ones, which widen it. While it stays false the box means nothing and the parent is not
    // moved.
    bool anyItem = false;
    std::vector<Placement> placements;
    placements.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    for (int index = 0; index < rows * columns; ++index) {
        // Keys run along the rows: with 4 columns, index 6 gives x = 2 and y = 1, so the local
        // position is (2, 0, 1).
        const Framework::GridPosition position(index % columns, index / columns, index);
        const std::string& key = keys[static_cast<std::size_t>(index)].key;
        const glm::vec3 cell(static_cast<float>(position.X()), 0.0f, static_cast<float>(position.Y()));
        std::size_t at = 0;
        // Next moves `at` past the character it decodes, so a continue below skips one character
        // and not the rest of the key. A key of several characters puts several items in the same
        // cell.
        while (at < key.size()) {
            const char32_t character = Engine::Utf8::Next(key, at);
            Engine::Ref<Engine::SceneObject> original;
            // A character beyond 16 bits has no key that could name it.
            if (character > 0xFFFF || !_dictionary.TryGetValue(static_cast<char16_t>(character), original)) {
                continue;
            }
            Engine::SceneObject& item = scene.Instantiate(*original);
            // Noted before the item's kind is known, so an object that joins no layer still goes
            // under the parent. It does not reach the box below and so has no say in the centring.
            placements.push_back(Placement{&item.GetTransform(), cell});
            if (!TryGetBoardItem(*board, position, item)) {
                continue;
            }
            if (anyItem) {
                box.Encapsulate(cell);
            } else {
                box = Engine::Bounds(cell, glm::vec3(0.0f));
                anyItem = true;
            }
        }
    }

    if (anyItem) {
        // Where the box's centre would land now, measured from the parent: moving the parent back
        // by that much puts the centre where the parent stood.
        const glm::vec3 origin = boardParent.GetPosition();
        // For an unrotated, unscaled parent at (10, 0, 0) and items from (0, 0, 0) to (4, 0, 2),
        // the centre (2, 0, 1) lands at (12, 0, 1). The offset is (2, 0, 1), so the parent moves
        // to (8, 0, -1) and the centre comes to (10, 0, 0).
        boardParent.SetPosition(origin - (boardParent.TransformPoint(box.GetCenter()) - origin));
    }
    for (const Placement& placement : placements) {
        if (!placement.transform->SetParent(&boardParent, true)) {
            throw std::logic_error("the board item \"" + placement.transform->GetObjectName() +
                                   "\" cannot go under the board parent \"" + boardParent.GetObjectName() + "\"");
        }
        // Set after SetParent, because the position is measured in the frame of the board parent.
        placement.transform->SetLocalPosition(placement.localPosition);
    }
    return board;
}

bool LevelBoardGridMounterFactory::TryGetBoardItem(Board& board, const Framework::GridPosition& position,
                                                   Engine::SceneObject& item)
{
    BoardTile* tile = item.GetComponent<BoardTile>();
    if (tile == nullptr) {
        return false;
    }
    // The first kind that fits ends the chain, so an item that is both a spot and a block joins
    // the spot layer alone. Reordering the calls changes where such items go.
    return TryAddAs<ISpot>(board, position, *tile, "spot") || TryAddAs<ITerminal>(board, position, *tile, "terminal") ||
           TryAddAs<IBlock>(board, position, *tile, nullptr) ||
           TryAddAs<ICollectableContainer>(board, position, *tile, "collectable");
}

} // namespace Tarnwick::Game
