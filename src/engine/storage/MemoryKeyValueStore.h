#pragma once

#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/KeyValue.h"

#include <cstdint>
#include <string>

namespace Tarnwick::Engine {

// A key-value store held in memory only: the store of tests and of the headless tool, and the
// values behind the file store. Save has nothing to persist and always succeeds.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    MemoryKeyValueStore() = default;
    explicit MemoryKeyValueStore(KeyValueMap values);

    bool HasKey(std::string_view key) const override;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;

    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;

    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Save() override { return true; }
    const std::string& LastSaveError() const override;

    const KeyValueMap& Values() const { return _values; }

    // Counts the changes: it grows whenever a write or a delete changes what the store holds,
    // and stays put for a write of the value already stored or a delete of a missing key.
    std::uint64_t Revision() const { return _revision; }

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, KeyValue value);

    KeyValueMap _values;
    std::uint64_t _revision = 0;
};

} // namespace Tarnwick::Engine
