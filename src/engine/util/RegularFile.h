#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

// The one way the engine reads a whole file that came from outside: content, the store file,
// pointer scripts, touch recordings, sounds. Only a regular file of at most a given size is read;
// a directory, a FIFO, a socket or a device is refused before it is opened for reading, so
// nothing blocks (the file is opened non-blocking and checked again once open, in case it was
// swapped in between), and a file larger than the limit is refused before anything is allocated.
class RegularFile {
public:
    // More than any file the game reads; a larger one is refused.
    static constexpr std::uintmax_t DefaultMaxBytes = std::uintmax_t{64} << 20;

    enum class Outcome { Read, Missing, Refused };

    // Reads the whole file into `bytes`. Missing: there is nothing at `path`. Refused: `error`
    // says why (not a regular file, too large, or the system's reason).
    static Outcome TryRead(const std::filesystem::path& path, std::string& bytes, std::string& error,
                           std::uintmax_t maxBytes = DefaultMaxBytes);

    // The same into bytes, for binary files (fonts, images); true when the file was read.
    static bool TryReadBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

    // The same, throwing std::runtime_error "<path>: <reason>" unless the file was read.
    static std::string Read(const std::filesystem::path& path, std::uintmax_t maxBytes = DefaultMaxBytes);
};

} // namespace Tarnwick::Engine
