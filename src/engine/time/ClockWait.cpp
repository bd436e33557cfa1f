/*
 * Fixes a resume time when armed and compares the clock with it on each poll: armed at 10.0 for
 * 0.5 seconds, it ends at 10.5.
 */
#include "engine/time/ClockWait.h"

#include "engine/time/Time.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

ClockWait::ClockWait(double seconds, ClockReader clock, const char* waitName) : _seconds(seconds), _clock(clock)
{
    // Comparisons with NaN are false, so such a wait would never end.
    if (std::isnan(seconds)) {
        throw std::invalid_argument(std::string(waitName) + " needs a number of seconds, got NaN");
    }
}

void ClockWait::Arm(const Time& time)
{
    _resumeTime = (time.*_clock)() + _seconds;
}

bool ClockWait::IsOver(const Time& time)
{
    return (time.*_clock)() >= _resumeTime;
}

} // namespace Tarnwick::Engine
