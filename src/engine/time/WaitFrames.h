#pragma once

#include "engine/time/RoutineWait.h"

#include <cstdint>

namespace Tarnwick::Engine {

// Waits a number of frames: awaited in frame f, the routine goes on in frame f + frames. Zero or a
// negative count does not wait at all.
class WaitFrames : public RoutineWait {
public:
    explicit WaitFrames(int frames) noexcept : _frames(frames) {}

protected:
    void Arm(const Time& time) override;
    bool IsOver(const Time& time) override;

private:
    int _frames;
    // 64-bit so that a huge count cannot overflow the frame counter's type.
    std::int64_t _resumeFrame = 0;
};

} // namespace Tarnwick::Engine
