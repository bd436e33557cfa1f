/*
 * Keeps one text in one file and settles what is left of a write that stopped before its rename.
 * Normal reads and the recovery step share one size-limited read helper, while a write makes the
 * folder first and then hands over to AtomicFileWriter. Recovery inspects the temporary file
 * belonging to the path, then either renames it over the store or deletes it, and returns a
 * sentence saying which.
 */
#include "engine/storage/StoredTextFile.h"

#include "engine/storage/AtomicFileWriter.h"
#include "engine/util/RegularFile.h"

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

// Only a regular file is read, so a FIFO or a device in the store's place cannot block the start.
IStoredText::ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& error)
{
    // 4 << 20 is 4,194,304 bytes (4 MiB), the limit handed to the reader.
    constexpr std::uintmax_t kMaxStoreBytes = std::uintmax_t{4} << 20;
    switch (RegularFile::TryRead(path, text, error, kMaxStoreBytes)) {
    case RegularFile::Outcome::Read:
        return IStoredText::ReadResult::Read;
    case RegularFile::Outcome::Missing:
        return IStoredText::ReadResult::Missing;
    case RegularFile::Outcome::Refused:
        break;
    }
    return IStoredText::ReadResult::Failed;
}

// Strict, so equal times are not later. Nanoseconds only break a tie: 11 s 100 ns is later than 10
// s 900 ns.
bool ModifiedLater(const struct stat& a, const struct stat& b)
{
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) {
        return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    }
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

// Why the temporary file of an interrupted write cannot finish it; empty when it can: it is a
// regular file, written after the file it was to replace (or that file is missing), and whole.
std::string UnfinishableBecause(const std::filesystem::path& path, const std::filesystem::path& temporary,
                                const struct stat& left, const IStoredText::TextCheck& isWhole)
{
    // The caller filled this with lstat, so a symbolic link is judged as a link and refused here.
    if (!S_ISREG(left.st_mode)) {
        return "it is not a regular file";
    }
    struct stat target {};
    if (::lstat(path.c_str(), &target) == 0 && !ModifiedLater(left, target)) {
        return "it is not newer than " + path.string();
    }
    std::string text;
    std::string error;
    // A file that vanished since the lstat can leave error empty, hence the fallback text.
    if (ReadWholeFile(temporary, text, error) != IStoredText::ReadResult::Read) {
        return error.empty() ? std::string("it is gone") : error;
    }
    if (!isWhole(text)) {
        return "it is incomplete";
    }
    return {};
}

bool CreateFolderOf(const std::filesystem::path& path, std::string& error)
{
    const std::filesystem::path folder = path.parent_path();
    std::error_code code;
    // A bare file name has an empty parent, so there is no folder to create.
    if (folder.empty() || std::filesystem::is_directory(folder, code)) {
        return true;
    }
    // create_directories also returns false when the folder already exists; only false together
    // with an error code is a failure.
    if (!std::filesystem::create_directories(folder, code) && code) {
        error = folder.string() + ": creating the folder failed: " + code.message();
        return false;
    }
    return true;
}

} // namespace

// _name is built from _path, not from the moved-from parameter, which relies on _path being
// declared first.
StoredTextFile::StoredTextFile(std::filesystem::path path) : _path(std::move(path)), _name(_path.string()) {}

IStoredText::ReadResult StoredTextFile::Read(std::string& text, std::string& error)
{
    return ReadWholeFile(_path, text, error);
}

std::string StoredTextFile::FinishInterruptedWrite(const TextCheck& isWhole)
{
    const std::filesystem::path temporary = AtomicFileWriter::TemporaryPathFor(_path);
    struct stat left {};
    if (::lstat(temporary.c_str(), &left) != 0) {
        return {};
    }
    const std::string because = UnfinishableBecause(_path, temporary, left, isWhole);
    if (because.empty()) {
        std::string error;
        if (!AtomicFileWriter::RenameTemporaryOver(_path, error)) {
            return temporary.string() + ": finishing the save it holds failed: " + error;
        }
        return temporary.string() + ": finished the save that was interrupted before its rename";
    }
    std::error_code removal;
    // The error_code overload does not throw; a failed removal ends up in the returned text.
    std::filesystem::remove(temporary, removal);
    const std::string what = temporary.string() + ": the save that was interrupted before its rename is not used (" + because + ")";
    return removal ? what + "; removing it failed: " + removal.message() : what + "; removed it";
}

bool StoredTextFile::Write(const std::string& text, std::string& error)
{
    // The && skips the write when the folder cannot be made, and error then names the folder.
    return CreateFolderOf(_path, error) && AtomicFileWriter::Write(_path, text, error);
}

bool StoredTextFile::IsFree(const std::string& name) const
{
    struct stat info {};
    // Only ENOENT counts as free; a name that cannot be examined, or a dangling link, is reported
    // as taken.
    return ::lstat(name.c_str(), &info) != 0 && errno == ENOENT;
}

bool StoredTextFile::MoveTo(const std::string& to, std::string& error)
{
    // POSIX rename replaces an existing file at the target. _path stays as it was, so later calls
    // still use the old place.
    if (::rename(_path.c_str(), to.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace Tarnwick::Engine
