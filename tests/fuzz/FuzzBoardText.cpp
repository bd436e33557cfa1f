// The board text of a level source: any text either parses into a board within the game's
// bounds, with one key per cell, or is refused with a reason.

#include "FuzzInput.h"

#include "game/level/LevelLimits.h"
#include "game/levelsource/BoardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    Game::BoardGridPrototype grid;
    std::string error;
    if (!Game::BoardText::TryParse(Fuzz::FuzzInput::Text(data, size), grid, error)) {
        if (error.empty() || grid.Size() != 0) {
            Fuzz::FuzzInput::Finding("a refused board text left no reason or a board behind");
        }
        return 0;
    }
    if (grid.rows < 0 || grid.columns < 0 || grid.rows > Game::LevelLimits::MaxBoardSide ||
        grid.columns > Game::LevelLimits::MaxBoardSide ||
        grid.keys.size() != static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns)) {
        Fuzz::FuzzInput::Finding("a board text parsed into a board outside the bounds");
    }
    return 0;
}
