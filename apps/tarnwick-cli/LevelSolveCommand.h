#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Cli {

// `tarnwick-cli level solve [PATH] [--level N] [--content DIR] [--max-states N]`: searches every
// line of play of a level and prints one JSON object (see Game::LevelSolveReport): whether it can
// be won, one winning line in the --moves syntax, how many first placements still win, the
// difficulty, states searched and the time. Exit 0 when the level is winnable, 1 when it is not
// or the search ran out of budget or the content is faulty, 2 for a usage error.
int RunLevelSolve(const std::vector<std::string>& arguments);

} // namespace Tarnwick::Cli
