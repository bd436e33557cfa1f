/*
 * Keeps the values in an ordered map and counts the changes that really alter it. Typed reads go
 * through Find and typed writes through Store, so the rules on kinds and on counting sit in one
 * place each. PersistentKeyValueStore compares the count with the one at its last save, so a
 * change to the map that did not raise it would go unsaved.
 */
#include "engine/storage/MemoryKeyValueStore.h"

#include <cstring>
#include <utility>

namespace Tarnwick::Engine {

namespace {

// Floats compare by their bits, so that writing -0 over 0 or NaN over NaN is seen for what it
// is: the first is a change, the second is not.
bool SameValue(const KeyValue& a, const KeyValue& b)
{
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa != nullptr && fb != nullptr) {
        return std::memcmp(fa, fb, sizeof(float)) == 0;
    }
    // The variant compares the kind before the value, so the integer 1 and the float 1.0 differ.
    return a == b;
}

} // namespace

// Initial values do not count as changes: the revision starts at 0.
MemoryKeyValueStore::MemoryKeyValueStore(KeyValueMap values) : _values(std::move(values)) {}

const std::string& MemoryKeyValueStore::LastSaveError() const
{
    static const std::string none;
    return none;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

std::int32_t MemoryKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    const std::int32_t* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

void MemoryKeyValueStore::SetInt(std::string_view key, std::int32_t value)
{
    Store(key, KeyValue(value));
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void MemoryKeyValueStore::SetFloat(std::string_view key, float value)
{
    Store(key, KeyValue(value));
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value)
{
    Store(key, KeyValue(std::string(value)));
}

void MemoryKeyValueStore::DeleteKey(std::string_view key)
{
    const auto found = _values.find(key);
    if (found != _values.end()) {
        _values.erase(found);
        ++_revision;
    }
}

void MemoryKeyValueStore::DeleteAll()
{
    if (!_values.empty()) {
        _values.clear();
        ++_revision;
    }
}

// Gives null both for a missing key and for a value of another kind, which is how the getters fall
// back to their default. The pointer refers into the map, so it must not be kept across a delete.
template <typename T>
const T* MemoryKeyValueStore::Find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
}

// On an empty store, setting "LEVEL" to the integer 3 gives revision 1, setting it again returns
// early, and setting the float 3.0 replaces the kind and gives 2.
void MemoryKeyValueStore::Store(std::string_view key, KeyValue value)
{
    const auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (!SameValue(found->second, value)) {
        found->second = std::move(value);
    } else {
        return;
    }
    ++_revision;
}

} // namespace Tarnwick::Engine
