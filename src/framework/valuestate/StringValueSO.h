#pragma once

#include "framework/valuestate/ValueState.h"

#include <string>

namespace Tarnwick::Framework {

// A shared text, held in memory while the asset is loaded; also the form of translation keys and
// language codes.
class StringValueSO final : public ValueState<std::string> {
public:
    // Runs before the asset is saved (the bake tool): an asset whose text was never set (empty)
    // takes its asset's name as its text.
    void OnBeforeSave();

    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
