/*
 * Flattens a typed store value into a record of plain fields and writes it back through the setter
 * of the same type. The kind text chosen in Of decides which field StoreIn reads.
 */
#include "framework/input/RecordedStoreValue.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/IKeyValueStore.h"

#include <type_traits>
#include <variant>

namespace Tarnwick::Framework {

RecordedStoreValue RecordedStoreValue::Of(const std::string& key, const Engine::KeyValue& value)
{
    RecordedStoreValue recorded;
    recorded.key = key;
    // Only the field of the held type is filled and the others keep their defaults, so equal
    // inputs give records that compare equal: 1.5f yields kind "float", floatValue 1.5, intValue
    // 0.
    std::visit(
        [&recorded](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                recorded.kind = IntKind;
                recorded.intValue = held;
            } else if constexpr (std::is_same_v<T, float>) {
                recorded.kind = FloatKind;
                recorded.floatValue = held;
            } else {
                recorded.kind = StringKind;
                recorded.stringValue = held;
            }
        },
        value);
    return recorded;
}

bool RecordedStoreValue::HasKnownKind() const
{
    // Compares text exactly, so "Int" is unknown.
    return kind == IntKind || kind == FloatKind || kind == StringKind;
}

void RecordedStoreValue::StoreIn(Engine::IKeyValueStore& store) const
{
    if (kind == IntKind) {
        store.SetInt(key, intValue);
    } else if (kind == FloatKind) {
        store.SetFloat(key, floatValue);
    } else if (kind == StringKind) {
        store.SetString(key, stringValue);
    }
}

void RecordedStoreValue::Register(Engine::TypeRegistry& registry)
{
    // The registered names "int" and "float" are C++ keywords, so the members behind them are
    // named differently.
    registry.RegisterRecord<RecordedStoreValue>("RecordedStoreValue")
        .Field("key", &RecordedStoreValue::key)
        .Field("kind", &RecordedStoreValue::kind)
        .Field("int", &RecordedStoreValue::intValue)
        .Field("float", &RecordedStoreValue::floatValue)
        .Field("string", &RecordedStoreValue::stringValue);
}

} // namespace Tarnwick::Framework
