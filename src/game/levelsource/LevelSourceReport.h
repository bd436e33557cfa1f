#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tarnwick::Game {

class LevelPrototypeSO;

// A level source described as JSON, for `tarnwick-cli level show`:
//   {"source": {"type", "name", "path"}, "moves", "handSpots",
//    "goals": [{"type", "asset", "target"}],
//    "board": {"rows", "columns", "keys": [top row, ..., row 0]},
//    "hand": [{"spot", "tile", "orientation", "blocks": [{"color", "drop"}], "anchorBlock", "turns"}],
//    "queue": [{"tile", "orientation", "blocks", "anchorBlock", "turns"}]}
// Keys keep that order. "hand" is the hand as the level starts and the player sees it, one entry
// per spot, spot 0 (the leftmost) first; a spot the deal leaves empty is {"spot", "tile": null}.
// "queue" holds the tiles still to deal, in the order they will be dealt. "anchorBlock" and
// "turns" say where each block lies from the tile's anchor in each orientation
// (TileTurnsReport). A missing goal asset, tile, colour or drop is null.
class LevelSourceReport {
public:
    // Loads the source at `path` (relative to `contentRoot`) and describes it. With `level`, the
    // source sees that level number (a fresh in-memory store holding it is current for the call);
    // without, the level number comes from the current key-value store, or from a fresh in-memory
    // one (the starter level) when none is current. Throws Engine::ContentError naming the file
    // for a missing or faulty file or one that holds no level source.
    static nlohmann::ordered_json Show(const std::filesystem::path& contentRoot, std::string_view path,
                               std::optional<int> level = std::nullopt);

    static nlohmann::ordered_json Describe(const LevelPrototypeSO& source);
};

} // namespace Tarnwick::Game
