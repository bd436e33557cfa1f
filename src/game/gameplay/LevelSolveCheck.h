#pragma once

#include "game/gameplay/LevelSolveResult.h"
#include "game/levelsource/LevelLoaderServiceSO.h"

#include <filesystem>
#include <vector>

namespace Tarnwick::Game {

// Proves the loader's levels winnable, in level order, from level 1 to the end of its list or
// `lastLevel`, whichever comes later. A hand-made level's known solution (a
// LevelSolutionSO under levels/solutions/ naming that source) is replayed in the real gameplay
// scene (SolutionReplay); then, for every level of the loader's list, the solver searches the
// level and the winning line it finds is replayed in the scene too. A hand-made level without a
// solution fails the check, and so does a solution whose level is not in the loader, a level the
// solver cannot prove, and a solver's line that does not win in the scene.
class LevelSolveCheck {
public:
    static constexpr const char* LoaderPath = LevelLoaderServiceSO::ContentPath;
    static constexpr const char* SolutionsFolder = "levels/solutions";

    // The levels after the list's end are its last source's (endless levels): they are checked
    // up to `lastLevel`.
    static constexpr int DefaultLastLevel = 200;

    explicit LevelSolveCheck(std::filesystem::path contentRoot, int lastLevel = DefaultLastLevel);

    // One result per checked level, then one per solution of no level in the loader. Throws the
    // ContentError of a faulty loader or solution file.
    std::vector<LevelSolveResult> Run() const;

private:
    std::filesystem::path _contentRoot;
    int _lastLevel;
};

} // namespace Tarnwick::Game
