#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Cli {

// `tarnwick-cli bake [--check] [content-folder]`: runs every content object's editor hooks and
// writes back the files whose derived fields changed; with --check it writes nothing and fails
// listing the stale files and the content faults (Game::ContentCheck), each naming the file and
// the field. The content folder defaults to "content".
int RunBake(const std::vector<std::string>& arguments);

} // namespace Tarnwick::Cli
