#pragma once

#include "game/contentcheck/ContentFault.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class AudioClip;
}

namespace Tarnwick::Game {

// Sound files must decode: the game reads them only when a clip is first loaded or played, and a
// clip that fails is silent with a log line, which no test would notice.
class AudioContentCheck {
public:
    // The clip's "file" is a content path that exists and decodes (WavReader).
    static void CheckClip(const std::filesystem::path& contentRoot, const Engine::AudioClip& clip,
                          std::vector<ContentFault>& faults);
    // Every ".wav" file under the folder decodes, but for those named in `checked` (content paths
    // the clips' checks have read already).
    static void CheckWavFiles(const std::filesystem::path& contentRoot, const std::set<std::string>& checked,
                              std::vector<ContentFault>& faults);
};

} // namespace Tarnwick::Game
