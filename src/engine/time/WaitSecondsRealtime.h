#pragma once

#include "engine/time/ClockWait.h"
#include "engine/time/Time.h"

namespace Tarnwick::Engine {

// Waits a number of real seconds (Time::GetRealtimeSinceStart), whatever the time scale.
class WaitSecondsRealtime final : public ClockWait {
public:
    explicit WaitSecondsRealtime(double seconds)
        : ClockWait(seconds, &Time::GetRealtimeSinceStart, "WaitSecondsRealtime")
    {
    }
};

} // namespace Tarnwick::Engine
