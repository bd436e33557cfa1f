#include "engine/storage/FileKeyValueStore.h"

#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/KeyValueFileFormat.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Tarnwick::Engine {

namespace {

enum class ReadResult { Read, Missing, Failed };

ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadResult::Missing;
        }
        error = std::string("opening failed: ") + std::strerror(errno);
        return ReadResult::Failed;
    }
    char buffer[16384];
    ReadResult result = ReadResult::Read;
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            error = std::string("reading failed: ") + std::strerror(errno);
            result = ReadResult::Failed;
            break;
        }
    }
    ::close(fd);
    return result;
}

bool IsFreeName(const std::filesystem::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// "<name>.damaged" for the first copy, "<name>.damaged-2", "-3" ... for later ones.
std::filesystem::path DamagedName(const std::filesystem::path& path, int copy)
{
    std::filesystem::path name = path;
    name += ".damaged";
    if (copy > 1) {
        name += "-" + std::to_string(copy);
    }
    return name;
}

// Renames the file to the first free damaged name, so that earlier damaged copies are kept too.
bool MoveAside(const std::filesystem::path& path, std::filesystem::path& movedTo, std::string& error)
{
    constexpr int kMaxCopies = 1000;
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        std::filesystem::path candidate = DamagedName(path, copy);
        if (!IsFreeName(candidate)) {
            continue;
        }
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            error = "moving it aside to " + candidate.string() + " failed: " + std::strerror(errno);
            return false;
        }
        movedTo = std::move(candidate);
        return true;
    }
    error = "no free name to move it aside to (" + DamagedName(path, 1).string() + " to "
        + DamagedName(path, kMaxCopies).filename().string() + " are taken)";
    return false;
}

// A temporary file left by a write that stopped before its rename holds an unfinished save; the
// file itself still holds the last finished one, so the leftover is dropped.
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

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path) : _path(std::move(path))
{
    Load();
}

FileKeyValueStore::~FileKeyValueStore()
{
    Save();
}

bool FileKeyValueStore::HasKey(std::string_view key) const
{
    return _values.HasKey(key);
}

std::int32_t FileKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    return _values.GetInt(key, defaultValue);
}

void FileKeyValueStore::SetInt(std::string_view key, std::int32_t value)
{
    _values.SetInt(key, value);
}

float FileKeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    return _values.GetFloat(key, defaultValue);
}

void FileKeyValueStore::SetFloat(std::string_view key, float value)
{
    _values.SetFloat(key, value);
}

std::string FileKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    return _values.GetString(key, defaultValue);
}

void FileKeyValueStore::SetString(std::string_view key, std::string_view value)
{
    _values.SetString(key, value);
}

void FileKeyValueStore::DeleteKey(std::string_view key)
{
    _values.DeleteKey(key);
}

void FileKeyValueStore::DeleteAll()
{
    _values.DeleteAll();
}

bool FileKeyValueStore::Save()
{
    if (!IsDirty()) {
        return true;
    }
    if (_savesRefused) {
        _lastSaveError = _path.string() + ": not saved, so as not to replace a file that could not be loaded";
        return false;
    }
    if (!WriteFile()) {
        return false;
    }
    _savedRevision = _values.Revision();
    _lastSaveError.clear();
    return true;
}

void FileKeyValueStore::Load()
{
    RemoveLeftoverTemporary(_path);
    std::string text;
    std::string fault;
    switch (ReadWholeFile(_path, text, fault)) {
    case ReadResult::Missing:
        return;
    case ReadResult::Failed:
        RefuseSaves(_path.string() + ": " + fault);
        return;
    case ReadResult::Read:
        break;
    }
    KeyValueMap values;
    if (!KeyValueFileFormat::Read(text, values, fault)) {
        KeepDamagedFile(fault);
        return;
    }
    _values = MemoryKeyValueStore(std::move(values));
    _savedRevision = _values.Revision();
}

void FileKeyValueStore::KeepDamagedFile(const std::string& fault)
{
    const std::string damaged = _path.string() + " is damaged: " + fault;
    std::string moveError;
    if (!MoveAside(_path, _damagedFilePath, moveError)) {
        RefuseSaves(damaged + "; " + moveError);
        return;
    }
    _lastLoadError = damaged + "; moved aside to " + _damagedFilePath.string() + ", starting from defaults";
}

void FileKeyValueStore::RefuseSaves(const std::string& loadError)
{
    _savesRefused = true;
    _lastLoadError = loadError + "; the file is left as it is and will not be saved over, starting from defaults";
}

bool FileKeyValueStore::WriteFile()
{
    std::string text;
    if (!KeyValueFileFormat::Write(_values.Values(), text, _lastSaveError)) {
        _lastSaveError = _path.string() + ": " + _lastSaveError;
        return false;
    }
    return CreateFolderOf(_path, _lastSaveError) && AtomicFileWriter::Write(_path, text, _lastSaveError);
}

} // namespace Tarnwick::Engine
