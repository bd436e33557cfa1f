#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/reflection/TypeRegistry.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// An asset that holds one value, so that components, commands and services share the value by
// referring to the same asset instead of to each other. The value is the type's zero (false, 0,
// the empty text, the zero date) until it is set, and falls back to it when the asset is
// destroyed.
//
// GetValue and SetValue are the way in and out: Set, Get and the conversion to TData go through
// them, so a state that reads or writes somewhere else as well (a persistent one) is read and
// written through whichever of them a caller uses.
template <class TData>
class ValueState : public Engine::AssetObject {
public:
    virtual TData GetValue() { return data; }
    virtual void SetValue(const TData& value) { data = value; }
    virtual void Set(const TData& value) { SetValue(value); }
    virtual TData Get() { return GetValue(); }

    operator TData() { return GetValue(); }

    // Registers the abstract state under `name` with the methods GetValue, SetValue, Get and Set,
    // and, for the kinds content can hold (bool, numbers, texts), the field "data".
    static Engine::TypeBuilder<ValueState> Register(Engine::TypeRegistry& registry, std::string name)
    {
        auto builder = registry.RegisterObject<ValueState, Engine::AssetObject>(std::move(name));
        if constexpr (std::is_arithmetic_v<TData> || std::is_same_v<TData, std::string>) {
            builder.Field("data", &ValueState::data);
        }
        builder.Method("GetValue", &ValueState::GetValue)
            .Method("SetValue", &ValueState::SetValue)
            .Method("Get", &ValueState::Get)
            .Method("Set", &ValueState::Set);
        return builder;
    }

protected:
    ValueState() = default;

    void OnDestroyed() override { data = TData{}; }

    TData data{};
};

} // namespace Tarnwick::Framework
