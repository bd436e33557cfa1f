#pragma once

#include "game/gameplay/LevelSolveResult.h"

#include <filesystem>
#include <vector>

namespace Tarnwick::Game {

// Proves the hand-made levels winnable: for every hand-made level source in the game's level
// loader, in level order, the known solution (a LevelSolutionSO under levels/solutions/ naming
// that source) is replayed in the real gameplay scene (SolutionReplay). A hand-made level without
// a solution fails the check, and so does a solution whose level is not in the loader; levels of
// other sources (procedural, looping) are not checked.
class LevelSolveCheck {
public:
    static constexpr const char* LoaderPath = "levels/LevelLoader.json";
    static constexpr const char* SolutionsFolder = "levels/solutions";

    explicit LevelSolveCheck(std::filesystem::path contentRoot);

    // One result per checked level, then one per solution of no level in the loader. Throws the
    // ContentError of a faulty loader or solution file.
    std::vector<LevelSolveResult> Run() const;

private:
    std::filesystem::path _contentRoot;
};

} // namespace Tarnwick::Game
