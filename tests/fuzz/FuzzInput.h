#pragma once

// What the fuzz targets share: a scratch folder of the process's own for inputs that are read as
// files, a quiet debug log, and the way a target reports a broken promise (as a crash, which
// libFuzzer records with its input).

#include "engine/log/DebugLog.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace Tarnwick::Fuzz {

class FuzzInput {
public:
    // Made on first use, removed when the process ends normally.
    static const std::filesystem::path& ScratchFolder()
    {
        static const Folder folder;
        return folder.path;
    }

    // Writes the input to `name` in the scratch folder and returns its path.
    static std::filesystem::path WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size)
    {
        const std::filesystem::path file = ScratchFolder() / name;
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }

    static std::string_view Text(const std::uint8_t* data, std::size_t size)
    {
        return std::string_view(reinterpret_cast<const char*>(data), size);
    }

    // Printing every refused input would slow the run down to the terminal's speed.
    static void QuietLog()
    {
        static std::FILE* const sink = std::fopen("/dev/null", "w");
        Engine::DebugLog::SetOutput(sink);
    }

    // A promise of the code under test did not hold for this input.
    [[noreturn]] static void Finding(const std::string& what)
    {
        std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
        std::abort();
    }

private:
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            path = std::filesystem::temp_directory_path() / ("tarnwick-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
};

} // namespace Tarnwick::Fuzz
