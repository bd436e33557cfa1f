#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Cli {

// `tarnwick-cli hash TEXT`: prints the signed 32-bit text hash of TEXT (the hash of content ids
// and level seeds), e.g. "abc" gives 1099313834.
int RunHash(const std::vector<std::string>& arguments);

} // namespace Tarnwick::Cli
