/*
 * Binds the persistent store to a text file and gives back that file's path.
 */
#include "engine/storage/FileKeyValueStore.h"

#include "engine/storage/StoredTextFile.h"

#include <memory>
#include <utility>

namespace Tarnwick::Engine {

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path)
    : PersistentKeyValueStore(std::make_unique<StoredTextFile>(std::move(path)))
{
}

const StoredTextFile& FileKeyValueStore::File() const
{
    // The cast holds because the constructor passes no other kind of storage.
    return static_cast<const StoredTextFile&>(Storage());
}

const std::filesystem::path& FileKeyValueStore::Path() const
{
    return File().Path();
}

} // namespace Tarnwick::Engine
