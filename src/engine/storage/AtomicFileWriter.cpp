/*
 * Replaces a file's contents so that its name leads to either the old text or the complete new
 * one. The text goes to a temporary file beside the target, is flushed to disk, and is then
 * renamed over it; flushing the folder last makes the rename itself durable. The order matters:
 * renaming before the flush could leave an incomplete file under the real name after a crash.
 * Failures come back as false with a message in the caller's error string.
 */
#include "engine/storage/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Tarnwick::Engine {

namespace {

std::string Describe(const std::filesystem::path& path, const char* step, int errorNumber)
{
    return path.string() + ": " + step + " failed: " + std::strerror(errorNumber);
}

// A write may take only part of the text: if 4 of 10 bytes go, the view shrinks to the last 6 and
// the loop goes on. Empty contents succeed without a write. On failure errno is left for the
// caller to read.
bool WriteAll(int fd, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes, flushes and closes the temporary file; removes it again when any step fails. Whatever
// an interrupted write or anyone else left at its name goes first, and the file is made new
// (O_EXCL), so that a link there cannot send the text elsewhere and a pipe cannot block.
bool WriteTemporary(const std::filesystem::path& temporary, std::string_view contents, std::string& error)
{
    ::unlink(temporary.c_str());
    // The unlink's result needs no check, because a name still taken makes O_EXCL fail here. The
    // mode, reduced by the umask, becomes that of the target after the rename.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe(temporary, "creating the temporary file", errno);
        return false;
    }
    const char* failedStep = nullptr;
    if (!WriteAll(fd, contents)) {
        failedStep = "writing";
    } else if (::fsync(fd) != 0) {
        failedStep = "flushing";
    }
    // Saved at once, since close may overwrite errno. It is used only when a step failed.
    int stepError = errno;
    // The close comes first in the condition so that it runs in either case, while an earlier
    // failure keeps its place in the message.
    if (::close(fd) != 0 && failedStep == nullptr) {
        failedStep = "closing";
        stepError = errno;
    }
    if (failedStep != nullptr) {
        error = Describe(temporary, failedStep, stepError);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Errors by which a file system says that it cannot flush a folder, rather than that it failed.
bool IsUnsupported(int errorNumber)
{
    // ENOTSUP and EOPNOTSUPP share one value on some systems, which a switch would reject as
    // duplicate cases.
    return errorNumber == EINVAL || errorNumber == ENOTSUP || errorNumber == EOPNOTSUPP || errorNumber == ENOSYS
        || errorNumber == EISDIR || errorNumber == EBADF;
}

bool SyncFolder(const std::filesystem::path& folder, std::string& error)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (IsUnsupported(errno)) {
            return true;
        }
        error = Describe(folder, "opening the folder to flush it", errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || IsUnsupported(errno);
    const int syncError = errno;
    ::close(fd);
    if (!synced) {
        error = Describe(folder, "flushing the folder", syncError);
    }
    return synced;
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    // A bare name such as "save.dat" has an empty parent path, which open would refuse; "." names
    // the same folder.
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

} // namespace

bool AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view contents, std::string& error,
    const BeforeRenameHook& beforeRename)
{
    const std::filesystem::path temporary = TemporaryPathFor(path);
    if (!WriteTemporary(temporary, contents, error)) {
        return false;
    }
    if (beforeRename && !beforeRename()) {
        error = path.string() + ": write interrupted before the rename; " + temporary.string() + " left behind";
        return false;
    }
    // False can also mean that the rename worked and only the folder flush failed. The target then
    // already holds the new text, and the unlink finds nothing to remove.
    if (!RenameTemporaryOver(path, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool AtomicFileWriter::RenameTemporaryOver(const std::filesystem::path& path, std::string& error)
{
    if (::rename(TemporaryPathFor(path).c_str(), path.c_str()) != 0) {
        error = Describe(path, "renaming the temporary file over it", errno);
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

std::filesystem::path AtomicFileWriter::TemporaryPathFor(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    // Appending keeps the whole name, so "save.dat" becomes "save.dat.tmp" in the same folder;
    // rename cannot move a file across file systems.
    temporary += ".tmp";
    return temporary;
}

} // namespace Tarnwick::Engine
