#pragma once

#include "game/gameplay/LevelSolveResult.h"
#include "game/levelsource/LevelSolutionPlacement.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Game {

// Replays one level's known solution in the real gameplay scene (LevelPlay) and says whether it
// wins: every placement must be made as written, and the level must then report itself completed
// to analytics.
class SolutionReplay {
public:
    SolutionReplay(std::filesystem::path contentRoot, int level, std::string source,
                   std::vector<LevelSolutionPlacement> placements);

    LevelSolveResult Run() const;

private:
    std::filesystem::path _contentRoot;
    int _level;
    std::string _source;
    std::vector<LevelSolutionPlacement> _placements;
};

} // namespace Tarnwick::Game
