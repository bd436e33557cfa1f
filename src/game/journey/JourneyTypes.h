#pragma once

namespace Tarnwick::Game {

// Registers the journey's components: the map, its nodes, the star rows and the level results.
void RegisterJourneyTypes();

} // namespace Tarnwick::Game
