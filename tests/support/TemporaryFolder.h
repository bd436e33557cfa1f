#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes. A random suffix keeps concurrent test runs (native and web) apart.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            _path = base / ("tarnwick-test-" + std::to_string(random()) + "-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(_path));
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    // Writes `text` to a file at `relative` inside the folder, creating parent folders.
    void Write(const std::string& relative, std::string_view text) const
    {
        std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        WriteText(file, text);
    }
    std::string Read(const std::string& relative) const { return ReadText(_path / relative); }

    static void WriteText(const std::filesystem::path& file, std::string_view text)
    {
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    static std::string ReadText(const std::filesystem::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _path;
};

} // namespace Tarnwick::Engine
