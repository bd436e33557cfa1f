#pragma once

#include "engine/time/ClockWait.h"
#include "engine/time/Time.h"

namespace Tarnwick::Engine {

// Waits a number of scaled seconds (Time::GetTimeSinceStart): a time scale of 0 holds the routine.
class WaitSeconds final : public ClockWait {
public:
    explicit WaitSeconds(double seconds) : ClockWait(seconds, &Time::GetTimeSinceStart, "WaitSeconds") {}
};

} // namespace Tarnwick::Engine
