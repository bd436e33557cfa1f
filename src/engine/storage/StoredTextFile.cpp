/*
 * Reads, writes and renames one file for a store, and reports each failure as text in the caller's
 * error string. A read clears away the leftover temporary file and then loads the whole file; a
 * write makes sure the folder exists before it hands over to AtomicFileWriter. Moving the file
 * leaves the path unchanged, so the next write creates a new file under the old name.
 */
#include "engine/storage/StoredTextFile.h"

#include "engine/storage/AtomicFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Tarnwick::Engine {

namespace {

IStoredText::ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT means there is no file. Other errors, such as denied permission, must count
        // as failures, or the store would start empty and later save over existing data.
        if (errno == ENOENT) {
            return IStoredText::ReadResult::Missing;
        }
        error = std::string("opening failed: ") + std::strerror(errno);
        return IStoredText::ReadResult::Failed;
    }
    char buffer[16384];
    IStoredText::ReadResult result = IStoredText::ReadResult::Read;
    for (;;) {
        // A read may return fewer bytes than asked for, so only 0 ends the loop: 40000 bytes can
        // arrive as 16384, 16384 and 7232. A call interrupted by a signal (EINTR) is repeated.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            error = std::string("reading failed: ") + std::strerror(errno);
            result = IStoredText::ReadResult::Failed;
            break;
        }
    }
    ::close(fd);
    return result;
}

void RemoveLeftoverTemporary(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(AtomicFileWriter::TemporaryPathFor(path), ignored);
}

bool CreateFolderOf(const std::filesystem::path& path, std::string& error)
{
    const std::filesystem::path folder = path.parent_path();
    std::error_code code;
    // A bare file name has an empty parent path and needs no folder.
    if (folder.empty() || std::filesystem::is_directory(folder, code)) {
        return true;
    }
    // create_directories also returns false when there was nothing to create, so only an error
    // code counts as failure.
    if (!std::filesystem::create_directories(folder, code) && code) {
        error = folder.string() + ": creating the folder failed: " + code.message();
        return false;
    }
    return true;
}

} // namespace

// _name is built from _path, which must therefore stay declared before it; the parameter has been
// moved from by then.
StoredTextFile::StoredTextFile(std::filesystem::path path) : _path(std::move(path)), _name(_path.string()) {}

IStoredText::ReadResult StoredTextFile::Read(std::string& text, std::string& error)
{
    RemoveLeftoverTemporary(_path);
    return ReadWholeFile(_path, text, error);
}

bool StoredTextFile::Write(const std::string& text, std::string& error)
{
    return CreateFolderOf(_path, error) && AtomicFileWriter::Write(_path, text, error);
}

bool StoredTextFile::IsFree(const std::string& name) const
{
    struct stat info {};
    // lstat does not follow links, so a dangling symbolic link counts as taken, as does a name
    // that cannot be checked.
    return ::lstat(name.c_str(), &info) != 0 && errno == ENOENT;
}

bool StoredTextFile::MoveTo(const std::string& to, std::string& error)
{
    // rename replaces an existing file, so callers check IsFree first.
    if (::rename(_path.c_str(), to.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace Tarnwick::Engine
