#pragma once

#include "engine/storage/KeyValue.h"

#include <cstdint>
#include <string>

namespace Tarnwick::Engine {
class IKeyValueStore;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// One value of a key-value store as a recorded session keeps it: the key, the kind of value
// ("int", "float" or "string") and the value in the field of that kind.
struct RecordedStoreValue {
    static constexpr const char* IntKind = "int";
    static constexpr const char* FloatKind = "float";
    static constexpr const char* StringKind = "string";

    std::string key;
    std::string kind = IntKind;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    bool operator==(const RecordedStoreValue&) const = default;

    static RecordedStoreValue Of(const std::string& key, const Engine::KeyValue& value);
    // True for one of the three kinds.
    bool HasKnownKind() const;
    // Sets the key in `store` to the value, as its kind; a value of an unknown kind is skipped.
    void StoreIn(Engine::IKeyValueStore& store) const;

    // Registers the record "RecordedStoreValue" with its fields "key", "kind", "int", "float" and
    // "string".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
