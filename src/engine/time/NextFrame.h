#pragma once

#include "engine/time/WaitFrames.h"

namespace Tarnwick::Engine {

// Waits until the next frame: `co_await NextFrame{};`, the same as WaitFrames(1).
class NextFrame final : public WaitFrames {
public:
    NextFrame() noexcept : WaitFrames(1) {}
};

} // namespace Tarnwick::Engine
