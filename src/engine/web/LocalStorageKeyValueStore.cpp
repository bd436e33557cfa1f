/*
 * Builds the store by handing its base class sole ownership of a BrowserLocalStorage for the item.
 */
#include "engine/web/LocalStorageKeyValueStore.h"

#include "engine/web/BrowserLocalStorage.h"

#include <memory>
#include <utility>

namespace Tarnwick::Engine {

LocalStorageKeyValueStore::LocalStorageKeyValueStore(std::string item)
    : PersistentKeyValueStore(std::make_unique<BrowserLocalStorage>(std::move(item)))
{
}

} // namespace Tarnwick::Engine
