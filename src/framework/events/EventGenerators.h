#pragma once

namespace Tarnwick::Framework {

// Adds the framework's code generators (the generic event header) to the bake tool, once.
void RegisterEventGenerators();

} // namespace Tarnwick::Framework
