/*
 * Reads and writes the amount in whichever store is current at the time of the call; nothing is
 * cached, so switching stores takes effect at once.
 */
#include "framework/progress/CurrencyServiceSO.CurrencyService.h"

#include "engine/storage/IKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"

namespace Tarnwick::Framework {

std::int32_t CurrencyServiceSO::CurrencyService::Current() const
{
    return KeyValueStores::Current().GetInt(key, 0);
}

void CurrencyServiceSO::CurrencyService::SetCurrent(std::int32_t amount)
{
    KeyValueStores::Current().SetInt(key, amount);
}

} // namespace Tarnwick::Framework
