#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Cli {

// `tarnwick-cli generate-events [content-folder]`: writes the generic event header of every
// generic event settings asset in the content folder (default "content"), each into its output
// folder under the project root (the content folder's parent). Fails when any header could not
// be generated.
int RunGenerateEvents(const std::vector<std::string>& arguments);

} // namespace Tarnwick::Cli
