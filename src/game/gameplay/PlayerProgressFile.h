#pragma once

#include "engine/storage/KeyValue.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace Tarnwick::Game {

// The progress a player's data folder holds ("progress.json", the game's file store), read by
// tools without changing the folder in any way: nothing is renamed, deleted, created or written.
// Unlike opening the game's own store, a damaged file stays where it is and a temporary file left
// by a save in progress (the running game's "progress.json.tmp") is left alone.
//
// Only a regular file is read: a FIFO, a device or a folder in its place is refused without
// waiting on it, and so is a file larger than MaxBytes.
class PlayerProgressFile {
public:
    static constexpr const char* FileName = "progress.json";
    static constexpr std::size_t MaxBytes = 16u * 1024u * 1024u;

    struct Result {
        // The stored values; empty when the file is missing or could not be read.
        Engine::KeyValueMap values;
        // Why the file could not be read, naming it; empty when it was read or is missing.
        std::string problem;
    };

    static Result Read(const std::filesystem::path& folder);

    // The integer stored under `key`, or `fallback` when there is none of that kind.
    static int IntOr(const Engine::KeyValueMap& values, const std::string& key, int fallback);
};

} // namespace Tarnwick::Game
