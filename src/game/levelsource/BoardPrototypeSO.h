#pragma once

#include "engine/assets/AssetObject.h"
#include "game/level/BoardGridPrototype.h"

#include <cstdint>
#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A level's board as authored: the board text (see BoardText) and the grid parsed from it.
// Parsing is an editor step: MountGrid runs before the asset is saved (`tarnwick-cli bake`), and
// the game reads only the stored grid.
class BoardPrototypeSO final : public Engine::AssetObject {
public:
    // A 5 × 5 board in which every cell is "g".
    static const char* const DefaultBoard;

    const BoardGridPrototype& GetBoard() const { return _grid; }
    void SetBoard(BoardGridPrototype grid) { _grid = std::move(grid); }

    const std::string& GetBoardText() const { return _board; }
    void SetBoardText(std::string text) { _board = std::move(text); }

    // The hash of the text last parsed; -1 before the first parse.
    std::int32_t GetBoardHash() const { return _boardHasCode; }

    // Parses the board text into the grid, unless the text's hash shows it was parsed already.
    // A text that does not parse keeps the previous grid and hash, and logs a warning naming this
    // asset and what is wrong, so a bake never silently ships a board that differs from its text.
    void MountGrid();

    // Registers "BoardPrototypeSO" with its fields "_board", "_grid" and "_boardHasCode", and
    // MountGrid as its before-save hook.
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string _board = DefaultBoard;
    BoardGridPrototype _grid;
    std::int32_t _boardHasCode = -1;
};

} // namespace Tarnwick::Game
