#pragma once

#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Tarnwick::Engine {

// A key-value store kept in one JSON file (layout: KeyValueFileFormat).
//
// Opening loads the file, after removing a temporary file left by a save that was interrupted
// before its rename (the file itself still holds the last finished save). A missing file is a
// fresh, empty store and no error. A file that cannot be decoded (truncated, malformed, values of
// the wrong kind) is never thrown away: it is renamed to "<name>.damaged" ("<name>.damaged-2",
// "-3" ... when taken), LastLoadError() says which file, what was wrong and where it went, and
// the store starts empty. A file that cannot be read or moved aside stays where it is, reported
// the same way, and this store then refuses to save so that it never writes over data it could
// not keep.
//
// Writes change memory only and mark the store dirty; a write that stores the value already held
// changes nothing. Save() writes the file only when dirty, atomically (AtomicFileWriter), so a
// crash mid-save leaves the previous file. Callers save at moments of their choosing (the frame
// loop at the end of a frame, on pause and on quit); the destructor saves what is still pending.
// Main thread only.
class FileKeyValueStore final : public IKeyValueStore {
public:
    explicit FileKeyValueStore(std::filesystem::path path);
    ~FileKeyValueStore() override;
    FileKeyValueStore(const FileKeyValueStore&) = delete;
    FileKeyValueStore& operator=(const FileKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;

    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;

    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Writes the file when there are unsaved changes; true when nothing is left unsaved. Creates
    // the file's folder when it is missing. On failure LastSaveError() says why and the changes
    // stay pending for the next Save.
    bool Save() override;

    bool IsDirty() const { return _values.Revision() != _savedRevision; }

    const std::filesystem::path& Path() const { return _path; }

    // Empty when the file loaded cleanly or did not exist yet.
    const std::string& LastLoadError() const { return _lastLoadError; }

    // Empty when the last Save succeeded or none has run.
    const std::string& LastSaveError() const { return _lastSaveError; }

    // Where a damaged file was moved on open; empty when none was.
    const std::filesystem::path& DamagedFilePath() const { return _damagedFilePath; }

private:
    void Load();
    void KeepDamagedFile(const std::string& fault);
    void RefuseSaves(const std::string& loadError);
    bool WriteFile();

    std::filesystem::path _path;
    MemoryKeyValueStore _values;
    std::uint64_t _savedRevision = 0;
    bool _savesRefused = false;
    std::string _lastLoadError;
    std::string _lastSaveError;
    std::filesystem::path _damagedFilePath;
};

} // namespace Tarnwick::Engine
