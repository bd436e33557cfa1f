#pragma once

#include "framework/services/IService.h"

namespace Tarnwick::Framework {

// A reward multiplier held in memory, from 1.
class MultiplierService final : public IService {
public:
    int Multiplier() const { return _multiplier; }
    void SetMultiplier(int multiplier) { _multiplier = multiplier; }

private:
    int _multiplier = 1;
};

} // namespace Tarnwick::Framework
