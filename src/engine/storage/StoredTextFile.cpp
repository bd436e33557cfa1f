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

void RemoveLeftoverTemporary(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(AtomicFileWriter::TemporaryPathFor(path), ignored);
}

bool CreateFolderOf(const std::filesystem::path& path, std::string& error)
{
    const std::filesystem::path folder = path.parent_path();
    std::error_code code;
    if (folder.empty() || std::filesystem::is_directory(folder, code)) {
        return true;
    }
    if (!std::filesystem::create_directories(folder, code) && code) {
        error = folder.string() + ": creating the folder failed: " + code.message();
        return false;
    }
    return true;
}

} // namespace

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
    return ::lstat(name.c_str(), &info) != 0 && errno == ENOENT;
}

bool StoredTextFile::MoveTo(const std::string& to, std::string& error)
{
    if (::rename(_path.c_str(), to.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace Tarnwick::Engine
