/*
 * Reads a progress file without writing to it. The file is opened once, and its kind and size are
 * checked on that open descriptor before the bytes are read and parsed into values. A missing file
 * gives no values and no problem, so callers can tell it from a file that could not be read.
 */
#include "game/gameplay/PlayerProgressFile.h"

#include "engine/storage/KeyValueFileFormat.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace Tarnwick::Game {

namespace {

// Closes the descriptor when the read ends.
class ReadOnlyDescriptor {
public:
    // A failed open is kept as a negative descriptor, and the caller must look at errno before
    // another call changes it.
    explicit ReadOnlyDescriptor(const std::filesystem::path& path)
        // Non-blocking, so that a FIFO in the file's place cannot make the open wait for a writer.
        : _fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~ReadOnlyDescriptor()
    {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // reused for another file.
    ReadOnlyDescriptor(const ReadOnlyDescriptor&) = delete;
    ReadOnlyDescriptor& operator=(const ReadOnlyDescriptor&) = delete;

    int Get() const { return _fd; }

private:
    int _fd;
};

// The whole regular file at `path` in `text`; false with the reason in `problem` otherwise, and
// false with no problem when there is no file.
bool ReadProgressRegularFile(const std::filesystem::path& path, std::string& text, std::string& problem)
{
    const ReadOnlyDescriptor file(path);
    if (file.Get() < 0) {
        if (errno != ENOENT) {
            problem = path.string() + ": opening failed: " + std::strerror(errno);
        }
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the file being read
    // even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0) {
        problem = path.string() + ": reading its kind failed: " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = path.string() + ": not a regular file";
        return false;
    }
    // Refuses a large file before reading any of it; a file of exactly MaxBytes passes.
    if (static_cast<std::uintmax_t>(info.st_size) > PlayerProgressFile::MaxBytes) {
        problem = path.string() + ": larger than " + std::to_string(PlayerProgressFile::MaxBytes) + " bytes";
        return false;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
            // Checked again because the file can grow after its size was taken. `text` never
            // exceeds the limit by more than one buffer.
            if (text.size() > PlayerProgressFile::MaxBytes) {
                problem = path.string() + ": larger than " + std::to_string(PlayerProgressFile::MaxBytes) + " bytes";
                return false;
            }
        } else if (count == 0) {
            return true;
        } else if (errno != EINTR) {
            // EINTR only means a signal interrupted the read, so the loop tries again; other
            // errors end it.
            problem = path.string() + ": reading failed: " + std::strerror(errno);
            return false;
        }
    }
}

} // namespace

PlayerProgressFile::Result PlayerProgressFile::Read(const std::filesystem::path& folder)
{
    Result result;
    const std::filesystem::path path = folder / FileName;
    std::string text;
    // `problem` is still empty here when the file is missing.
    if (!ReadProgressRegularFile(path, text, result.problem)) {
        return result;
    }
    std::string error;
    if (!Engine::KeyValueFileFormat::Read(text, result.values, error)) {
        result.problem = path.string() + ": " + error;
    }
    return result;
}

int PlayerProgressFile::IntOr(const Engine::KeyValueMap& values, const std::string& key, int fallback)
{
    const auto found = values.find(key);
    // A value of another type is not converted: a key stored as text gives the fallback, even if
    // the text is a number.
    if (found == values.end() || !std::holds_alternative<std::int32_t>(found->second)) {
        return fallback;
    }
    return std::get<std::int32_t>(found->second);
}

} // namespace Tarnwick::Game
