/*
 * Turns a count into an absolute target frame: 3 frames armed in frame 10 end in 13.
 */
#include "engine/time/WaitFrames.h"

#include "engine/time/Time.h"

namespace Tarnwick::Engine {

void WaitFrames::Arm(const Time& time)
{
    _resumeFrame = std::int64_t{time.GetFrameCount()} + _frames;
}

bool WaitFrames::IsOver(const Time& time)
{
    return time.GetFrameCount() >= _resumeFrame;
}

} // namespace Tarnwick::Engine
