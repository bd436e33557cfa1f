/*
 * Fills an empty text with the asset's name through a before-save hook that Register attaches.
 */
#include "framework/valuestate/StringValueSO.h"

namespace Tarnwick::Framework {

void StringValueSO::OnBeforeSave()
{
    // A later save keeps the text, even after a rename.
    if (data.empty()) {
        data = GetName();
    }
}

void StringValueSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<StringValueSO, ValueState<std::string>>("StringValueSO").BeforeSave([](StringValueSO& state) {
        state.OnBeforeSave();
    });
}

} // namespace Tarnwick::Framework
