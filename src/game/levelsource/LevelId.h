#pragma once

#include "game/levelsource/LevelLoaderServiceSO.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick::Game {

class LevelLoaderServiceSO;

// The short name of a level for bug reports: a hand-made level's file name without its folder and
// extension ("Level07"), or the endless source's "E<N>-<k>" (level N, candidate k).
class LevelId {
public:
    // Where the content lists its levels.
    static constexpr const char* LoaderPath = LevelLoaderServiceSO::ContentPath;

    // The id of the level the loader serves for number `level`.
    static std::string Of(const LevelLoaderServiceSO& loader, int level);
    // The level number whose id is `id`, so that the very level can be built again. Throws
    // std::invalid_argument naming the id when the loader serves no level of that id (an endless
    // id whose candidate is not the one served for its number included).
    static int NumberOf(const LevelLoaderServiceSO& loader, std::string_view id);
    // The same through the level loader of the content at `contentRoot`, with the content path
    // of the level's source.
    struct Found {
        int level = 0;
        std::string source;
    };
    static Found Find(const std::filesystem::path& contentRoot, std::string_view id);
};

} // namespace Tarnwick::Game
