#pragma once

#include "framework/valuestate/ValueState.h"

namespace Tarnwick::Framework {

// A shared whole number, held in memory while the asset is loaded.
class IntValueStateSO final : public ValueState<int> {
public:
    // Value = Value + 1.
    void Increment();
    // Value = Value + value.
    void Add(int value);

    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
