/*
 * Holds one pointer, shared by the whole program, to a store it does not own; SetCurrent swaps it
 * and hands back the old one for a later restore.
 */
#include "framework/valuestate/KeyValueStores.h"

#include <stdexcept>

namespace Tarnwick::Framework {

namespace {
Engine::IKeyValueStore* current = nullptr;
} // namespace

Engine::IKeyValueStore& KeyValueStores::Current()
{
    if (current == nullptr) {
        // Callers that can do without a store ask HasCurrent first, as
        // ValueStatePersistent::StoreFor does.
        throw std::logic_error("no key-value store is current: the application makes its store current with "
                               "KeyValueStores::SetCurrent");
    }
    return *current;
}

bool KeyValueStores::HasCurrent() noexcept
{
    return current != nullptr;
}

Engine::IKeyValueStore* KeyValueStores::SetCurrent(Engine::IKeyValueStore* store) noexcept
{
    Engine::IKeyValueStore* previous = current;
    current = store;
    return previous;
}

} // namespace Tarnwick::Framework
