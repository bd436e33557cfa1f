#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Cli {

// `tarnwick-cli level show|play|solve-check ...`, the level designer's commands.
//
// `level show PATH [--content DIR] [--level N]` loads the level source asset at PATH (relative to
// the content folder, default "content") and prints the level it gives as JSON (see
// Game::LevelSourceReport): for level N when --level is given, else for the starter level. A
// missing or faulty file, or one that holds no level source, fails with the file and the field
// named (exit 1); a --level that is not a number of 1 or more is a usage error (exit 2).
//
// `level play [PATH] --moves ... [--level N | --data-dir DIR]` plays the placements through
// Game::LevelPlay and prints one Game::PlacementReport per line. --data-dir only reads the level
// number from a player's data folder (Game::PlayerProgressFile); nothing there changes.
//
// `level solve-check [--content DIR]` replays every hand-made level's known solution.
int RunLevel(const std::vector<std::string>& arguments);

} // namespace Tarnwick::Cli
