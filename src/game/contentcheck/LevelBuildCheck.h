#pragma once

#include "game/contentcheck/ContentFault.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Game {

class LevelBoardGridDictionarySO;
class LevelLoaderServiceSO;

// Builds the levels a loader gives, level number by level number, as the game starts them, and
// reports every one that does not build: each error the sources log while building (a loop
// without a member for the number, a procedural head longer than its moves, a goal without its
// asset ...), a loader that fails, a board or hand the level controller would refuse, a board
// without a spot, no hand spots, no moves, no goals, a goal target outside 1 to 255, a tile whose
// blocks cannot be laid out. Each fault names the source file that serves the level.
class LevelBuildCheck {
public:
    // The last level number worth building: the loader's length, and when its last entry is a
    // loop, the end of the loop's first cycle past it (after that the members repeat).
    static int LastLevel(const LevelLoaderServiceSO& loader);

    // Builds `level` through the loader. The level service(s) must already hold the number.
    static void CheckLevel(const LevelLoaderServiceSO& loader, int level,
                           const std::vector<const LevelBoardGridDictionarySO*>& dictionaries,
                           std::vector<ContentFault>& faults);

    // Starts `level` in the gameplay scene of the content folder, headless (LevelPlay), and
    // reports an error logged on the way or a level that is not in play afterwards, naming the
    // loader's source for the level. A logged error already in `logged` (one that shared content
    // raises in every level, say) is not reported again; new ones are added to it.
    static void CheckMount(const std::filesystem::path& contentRoot, int level, std::set<std::string>& logged,
                           std::vector<ContentFault>& faults);
};

} // namespace Tarnwick::Game
