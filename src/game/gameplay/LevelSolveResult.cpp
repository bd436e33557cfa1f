/*
 * Turns a result into report text: moves and any proof for a win, source and reason for a failure,
 * with "move" in the singular for exactly one.
 */
#include "game/gameplay/LevelSolveResult.h"

namespace Tarnwick::Game {

std::string LevelSolveResult::Text() const
{
    const std::string name = level > 0 ? "level " + std::to_string(level) : std::string("solution");
    if (solved) {
        return name + ": solved in " + std::to_string(moves) + (moves == 1 ? " move" : " moves") +
               (proof.empty() ? "" : "; " + proof);
    }
    return name + (source.empty() ? "" : " (" + source + ")") + ": " + failure;
}

} // namespace Tarnwick::Game
