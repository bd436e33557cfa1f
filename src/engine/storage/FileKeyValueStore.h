#pragma once

#include "engine/storage/PersistentKeyValueStore.h"

#include <filesystem>

namespace Tarnwick::Engine {

class StoredTextFile;

// A key-value store kept in one JSON file (layout: KeyValueFileFormat; behaviour:
// PersistentKeyValueStore).
//
// Opening finishes a save that was interrupted before its rename when its temporary file is
// whole and newer than the file, and removes that temporary file otherwise; then it loads the
// file. A damaged file is renamed to "<name>.damaged" ("-2", "-3" ... when taken). Save
// writes atomically (AtomicFileWriter), creating the file's folder when it is missing, so a crash
// mid-save leaves the previous file. Callers save at moments of their choosing (the game at the
// end of every frame that changed something, and on quit); the destructor saves what is still
// pending.
class FileKeyValueStore final : public PersistentKeyValueStore {
public:
    explicit FileKeyValueStore(std::filesystem::path path);

    const std::filesystem::path& Path() const;

    // Where a damaged file was moved on open; empty when none was.
    std::filesystem::path DamagedFilePath() const { return DamagedCopyName(); }

private:
    const StoredTextFile& File() const;
};

} // namespace Tarnwick::Engine
