/*
 * Turns an authored board text into the stored grid just before the asset is saved. The registered
 * before-save hook calls MountGrid, which compares the text's hash with the stored one, hands a
 * changed text to BoardText and keeps the result together with its hash.
 */
#include "game/levelsource/BoardPrototypeSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/text/TextHash.h"
#include "game/levelsource/BoardText.h"

namespace Tarnwick::Game {

const char* const BoardPrototypeSO::DefaultBoard = R"({"keys": [["g", "g", "g", "g", "g"],
          ["g", "g", "g", "g", "g"],
          ["g", "g", "g", "g", "g"],
          ["g", "g", "g", "g", "g"],
          ["g", "g", "g", "g", "g"]]})";

void BoardPrototypeSO::MountGrid()
{
    const std::int32_t hash = Framework::TextHash::Of(_board);
    if (hash == _boardHasCode) {
        return;
    }
    // TryParse clears its output on failure, so it fills a local grid and _grid stays as it was.
    BoardGridPrototype grid;
    std::string error;
    if (!BoardText::TryParse(_board, grid, error)) {
        Engine::DebugLog::LogWarning(Framework::RequiredAsset::Describe(*this) + ": _board is not a board text (" + error +
                                     "); the previous _grid is kept");
        return;
    }
    _grid = std::move(grid);
    // Set only after a successful parse, so a text that failed is tried again at the next save.
    _boardHasCode = hash;
}

void BoardPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<BoardPrototypeSO, Engine::AssetObject>("BoardPrototypeSO")
        .Field("_board", &BoardPrototypeSO::_board)
        .Field("_grid", &BoardPrototypeSO::_grid)
        .Field("_boardHasCode", &BoardPrototypeSO::_boardHasCode)
        .BeforeSave([](BoardPrototypeSO& board) { board.MountGrid(); });
}

} // namespace Tarnwick::Game
