#pragma once

#include "engine/time/Routine.h"

namespace Tarnwick::Framework {

// Something set up over several frames: Initialize returns the routine that does it, for a
// routine runner to advance once per frame.
class IInitializer {
public:
    virtual ~IInitializer() = default;

    virtual Engine::Routine Initialize() = 0;

protected:
    IInitializer() = default;
    IInitializer(const IInitializer&) = default;
    IInitializer& operator=(const IInitializer&) = default;
};

} // namespace Tarnwick::Framework
