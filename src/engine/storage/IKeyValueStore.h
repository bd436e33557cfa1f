#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// A persistent map from text keys to one value each: a 32-bit integer, a 32-bit float or a text.
// A key holds one kind at a time: setting a value of another kind replaces the old one. Every
// read names the default it returns when the key is missing or holds another kind. Main thread
// only.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // True when the key holds a value of any kind.
    virtual bool HasKey(std::string_view key) const = 0;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;

    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Removes the key; a missing key is not an error.
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Persists every change made so far. Returns false when the store could not persist them;
    // the changes stay in memory and the next Save tries again.
    virtual bool Save() = 0;

    // Why the last Save failed, naming where the store keeps its data; empty when it succeeded,
    // when none has run yet, and for stores that keep nothing beyond memory.
    virtual const std::string& LastSaveError() const = 0;

protected:
    IKeyValueStore() = default;
    IKeyValueStore(const IKeyValueStore&) = default;
    IKeyValueStore& operator=(const IKeyValueStore&) = default;
};

} // namespace Tarnwick::Engine
