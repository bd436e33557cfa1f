#pragma once

#include "framework/grid/GridPosition.h"

#include <memory>
#include <string>

namespace Tarnwick::Engine {
class SceneObject;
class Transform;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class Board;
class LevelBoardGridDictionarySO;
class LevelPrototype;
class LevelPrototypeSO;

// Builds a level's board from its board text. Each character of a cell's key names, through the
// dictionary, a template that is cloned and placed at the cell: cell (x, y) stands at local
// position (x, 0, y) under the board parent. Spots, terminals, blocks and collectable containers
// join their layer of the board (an object of none of these kinds is placed all the same, but
// joins no layer); the board parent is then moved so that the cells of the items that joined a
// layer are centred on the parent's former position.
class LevelBoardGridMounterFactory {
public:
    explicit LevelBoardGridMounterFactory(const LevelBoardGridDictionarySO& dictionary) : _dictionary(dictionary) {}

    // Throws std::invalid_argument, naming the level when a name is given, unless the board has
    // at least one row and one column and one key per cell.
    static void Check(const LevelPrototype& prototype, const std::string& levelName);

    // Clones the board items into the board parent's scene and returns the board, with a block and
    // a collectable-container layer always, and a spot and a terminal layer when the text holds
    // one. Checks the level first (see Check), so that a faulty level makes no item.
    std::shared_ptr<Board> Mount(const LevelPrototype& prototype, Engine::Transform& boardParent) const;
    // The same for the record the asset builds; errors name the asset.
    std::shared_ptr<Board> Mount(const LevelPrototypeSO& levelPrototype, Engine::Transform& boardParent) const;

private:
    std::shared_ptr<Board> MountChecked(const LevelPrototype& prototype, Engine::Transform& boardParent) const;
    // Puts the object's board item into the first layer of its kind (spot, terminal, block,
    // collectable container) and names the object after its cell; false for any other object.
    static bool TryGetBoardItem(Board& board, const Framework::GridPosition& position, Engine::SceneObject& item);

    const LevelBoardGridDictionarySO& _dictionary;
};

} // namespace Tarnwick::Game
