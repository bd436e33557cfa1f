#pragma once

#include "game/contentcheck/ContentFault.h"

#include <filesystem>
#include <vector>

namespace Tarnwick::Game {

// The content checks of `tarnwick-cli bake --check`, beyond staleness: broken content that would
// load but not play as authored. Over every content file that loads (a file that does not load is
// the bake's own error), it runs BoardContentCheck on each board (against the dictionaries that
// the content's level controllers mount with, or every dictionary when no controller names one),
// LevelContentCheck on each level source and loader, AudioContentCheck on each clip and WAV file,
// and LevelBuildCheck on every level number each loader gives. With `startLevels`, every level
// of the game's loader (LevelPlay::LoaderPath) that builds is also started in the gameplay scene
// when the content has one.
//
// Reads the content only: the loop levels' level number lives in a store of the check's own, and
// nothing is written. Faults come in a stable order, each once.
class ContentCheck {
public:
    static std::vector<ContentFault> Run(const std::filesystem::path& contentRoot, bool startLevels = true);
};

} // namespace Tarnwick::Game
