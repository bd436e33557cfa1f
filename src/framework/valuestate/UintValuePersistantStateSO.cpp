/*
 * Keeps a 32-bit unsigned number as decimal text and checks its initial value for a negative sign
 * before using it as the default.
 */
#include "framework/valuestate/UintValuePersistantStateSO.h"

#include <string>

namespace Tarnwick::Framework {

void UintValuePersistantStateSO::Serialize(const std::uint32_t& value)
{
    WriteDecimalText(GetName(), value);
}

std::uint32_t UintValuePersistantStateSO::Unserialize()
{
    std::uint32_t initial = 0;
    // Without this check the cast would turn -1 into 4294967295. It runs before the store is read,
    // so a negative initial value is logged even when a stored number is then returned.
    if (_initialValue < 0) {
        Engine::DebugLog::LogError("value state \"" + GetName() + "\": _initialValue " + std::to_string(_initialValue) +
                                   " is negative and cannot be an unsigned value; 0 stands in for it");
    } else {
        initial = static_cast<std::uint32_t>(_initialValue);
    }
    return ReadDecimalText(GetName(), std::to_string(initial), initial);
}

void UintValuePersistantStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<UintValuePersistantStateSO, ValueStatePersistent<std::uint32_t>>("UintValuePersistantStateSO")
        .Field("_initialValue", &UintValuePersistantStateSO::_initialValue);
}

} // namespace Tarnwick::Framework
