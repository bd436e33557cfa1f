#pragma once

#include "framework/valuestate/ValueState.h"

namespace Tarnwick::Framework {

// A shared bool, held in memory while the asset is loaded.
class BoolValueStateSO final : public ValueState<bool> {
public:
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
