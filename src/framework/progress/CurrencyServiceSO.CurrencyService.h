#pragma once

#include "framework/progress/CurrencyServiceSO.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Tarnwick::Framework {

// The stored amount of one currency: the integer under `key` in the current key-value store.
class CurrencyServiceSO::CurrencyService {
public:
    explicit CurrencyService(std::string key) : key(std::move(key)) {}

    // The amount stored under the key, 0 when none is.
    std::int32_t Current() const;
    void SetCurrent(std::int32_t amount);

private:
    std::string key;
};

} // namespace Tarnwick::Framework
