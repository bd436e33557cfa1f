#pragma once

#include "framework/valuestate/ValueState.h"

namespace Tarnwick::Framework {

// A shared float, held in memory while the asset is loaded.
class FloatValueStateSO final : public ValueState<float> {
public:
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
