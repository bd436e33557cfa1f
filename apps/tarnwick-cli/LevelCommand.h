#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Cli {

// `tarnwick-cli level show PATH [--content DIR]`: loads the level source asset at PATH (relative
// to the content folder, default "content") and prints its moves, hand spots, goals, board and
// hand sets. A missing or faulty file, or one that holds no level source, fails with the file and
// the field named.
int RunLevel(const std::vector<std::string>& arguments);

} // namespace Tarnwick::Cli
