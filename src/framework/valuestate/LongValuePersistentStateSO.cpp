/*
 * Writes and reads a 64-bit signed number as decimal text through the helpers of
 * ValueStatePersistent.
 */
#include "framework/valuestate/LongValuePersistentStateSO.h"

#include <string>

namespace Tarnwick::Framework {

void LongValuePersistentStateSO::Serialize(const std::int64_t& value)
{
    WriteDecimalText(GetName(), value);
}

std::int64_t LongValuePersistentStateSO::Unserialize()
{
    // The initial value goes in twice: as text for a missing entry, and as a number for no store
    // or unreadable text.
    return ReadDecimalText(GetName(), std::to_string(_initialValue), _initialValue);
}

void LongValuePersistentStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LongValuePersistentStateSO, ValueStatePersistent<std::int64_t>>("LongValuePersistentStateSO")
        .Field("_initialValue", &LongValuePersistentStateSO::_initialValue);
}

} // namespace Tarnwick::Framework
