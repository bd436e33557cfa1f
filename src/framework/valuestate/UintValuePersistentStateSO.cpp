/*
 * Keeps a 32-bit unsigned number as decimal text under the asset's name; the initial value is
 * already unsigned and needs no conversion.
 */
#include "framework/valuestate/UintValuePersistentStateSO.h"

#include <string>

namespace Tarnwick::Framework {

void UintValuePersistentStateSO::Serialize(const std::uint32_t& value)
{
    WriteDecimalText(GetName(), value);
}

std::uint32_t UintValuePersistentStateSO::Unserialize()
{
    // The text serves a missing entry, the number an absent store or unreadable text.
    return ReadDecimalText(GetName(), std::to_string(_initialValue), _initialValue);
}

void UintValuePersistentStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<UintValuePersistentStateSO, ValueStatePersistent<std::uint32_t>>("UintValuePersistentStateSO")
        .Field("_initialValue", &UintValuePersistentStateSO::_initialValue);
}

} // namespace Tarnwick::Framework
