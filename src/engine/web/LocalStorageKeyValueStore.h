#pragma once

#include "engine/storage/PersistentKeyValueStore.h"

#include <string>

namespace Tarnwick::Engine {

// The browser build's key-value store: the same text and the same behaviour as the file store
// (PersistentKeyValueStore), kept in one item of the page's local storage so that progress
// survives a reload. Damaged text is moved to the item "<item>.damaged" ("-2", "-3" ...); local
// storage that the browser refuses is reported in LastLoadError and never written over. Web
// builds only.
class LocalStorageKeyValueStore final : public PersistentKeyValueStore {
public:
    explicit LocalStorageKeyValueStore(std::string item);

    const std::string& Item() const { return Storage().Name(); }
};

} // namespace Tarnwick::Engine
