/*
 * Reads a whole regular file into memory and sorts the result into read, missing or refused.
 * TryRead does the work: it checks type and size by path, opens the file, checks the open
 * descriptor again, then reads in chunks while holding the total to the limit. The other two entry
 * points wrap it, one turning the outcome into a bool, the other into an exception.
 */
#include "engine/util/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarnwick::Engine {

namespace {

const char* KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "not a regular file";
}

RegularFile::Outcome RefuseFile(std::string& error, std::string reason)
{
    error = std::move(reason);
    return RegularFile::Outcome::Refused;
}

// Why `info` cannot be read as a file of at most `maxBytes`, or empty.
std::string UnreadableReason(const struct stat& info, std::uintmax_t maxBytes)
{
    if (!S_ISREG(info.st_mode)) {
        return std::string("is ") + KindOfFile(info.st_mode) + ", not a regular file";
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return "is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
               " this reader takes";
    }
    return std::string();
}

} // namespace

RegularFile::Outcome RegularFile::TryRead(const std::filesystem::path& path, std::string& bytes, std::string& error,
                                          std::uintmax_t maxBytes)
{
    bytes.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means a parent in the path is not a directory, so nothing can exist there.
        if (errno == ENOENT || errno == ENOTDIR) {
            return Outcome::Missing;
        }
        return RefuseFile(error, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (std::string reason = UnreadableReason(info, maxBytes); !reason.empty()) {
        return RefuseFile(error, reason);
    }
    // O_NOCTTY keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the
    // descriptor out of programs started by exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return RefuseFile(error, std::string("cannot be opened: ") + std::strerror(errno));
    }
    // From here on a failure only sets the outcome, so every return path passes the close below.
    Outcome outcome = Outcome::Read;
    if (::fstat(fd, &info) != 0) {
        outcome = RefuseFile(error, std::string("cannot be read: ") + std::strerror(errno));
    } else if (std::string reason = UnreadableReason(info, maxBytes); !reason.empty()) {
        outcome = RefuseFile(error, reason);
    } else {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[16384];
    while (outcome == Outcome::Read) {
        // Zero means end of file; a read interrupted by a signal (EINTR) is simply tried again.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
            // The file can grow after fstat, so the total is checked per chunk and overshoots the
            // limit by at most one buffer.
            if (bytes.size() > maxBytes) {
                outcome = RefuseFile(error, "grew past the " + std::to_string(maxBytes) + " bytes this reader takes");
            }
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            outcome = RefuseFile(error, std::string("reading failed: ") + std::strerror(errno));
        }
    }
    ::close(fd);
    if (outcome != Outcome::Read) {
        // Drops the chunks read before a failure, so a caller gets the whole file or nothing.
        bytes.clear();
    }
    return outcome;
}

bool RegularFile::TryReadBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes)
{
    std::string text;
    std::string error;
    const bool read = TryRead(path, text, error) == Outcome::Read;
    // After a failure text is empty, so this also clears what the caller's vector held.
    bytes.assign(text.begin(), text.end());
    return read;
}

std::string RegularFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    std::string bytes;
    std::string error;
    switch (TryRead(path, bytes, error, maxBytes)) {
    case Outcome::Read:
        return bytes;
    // TryRead leaves error unset for a missing file, so this case brings its own message.
    case Outcome::Missing:
        throw std::runtime_error(path.string() + ": there is no such file");
    case Outcome::Refused:
        break;
    }
    throw std::runtime_error(path.string() + ": " + error);
}

} // namespace Tarnwick::Engine
