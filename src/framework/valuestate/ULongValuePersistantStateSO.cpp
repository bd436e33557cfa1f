/*
 * Keeps a 64-bit unsigned number as decimal text, with a default that is held as a signed number.
 */
#include "framework/valuestate/ULongValuePersistantStateSO.h"

#include <string>

namespace Tarnwick::Framework {

void ULongValuePersistantStateSO::Serialize(const std::uint64_t& value)
{
    WriteDecimalText(GetName(), value);
}

std::uint64_t ULongValuePersistantStateSO::Unserialize()
{
    // The cast wraps modulo 2^64, so -5 gives 18446744073709551611. Converting once keeps the
    // default text and the fallback number equal.
    const std::uint64_t initial = static_cast<std::uint64_t>(_initialValue);
    return ReadDecimalText(GetName(), std::to_string(initial), initial);
}

void ULongValuePersistantStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<ULongValuePersistantStateSO, ValueStatePersistent<std::uint64_t>>("ULongValuePersistantStateSO")
        .Field("_initialValue", &ULongValuePersistantStateSO::_initialValue);
}

} // namespace Tarnwick::Framework
