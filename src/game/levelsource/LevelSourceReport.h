#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick::Game {

class LevelPrototypeSO;

// A level source described as text, for `tarnwick-cli level show`: its moves, hand spots, goals
// (goal asset and target), the board (rows top row first, each as the list of its cell keys) and
// the hand sets (tile template, orientation, and colour and drop of each block).
class LevelSourceReport {
public:
    // Loads the source at `path` (relative to `contentRoot`) and describes it. Level numbers come
    // from the current key-value store, or from a fresh in-memory one (the starter level) when
    // none is current. Throws Engine::ContentError naming the file for a missing or faulty file
    // or one that holds no level source.
    static std::string Show(const std::filesystem::path& contentRoot, std::string_view path);

    static std::string Describe(const LevelPrototypeSO& source);
};

} // namespace Tarnwick::Game
