#pragma once

#include "engine/time/Routine.h"

#include <exception>

namespace Tarnwick::Engine {

class Time;

// Base of everything a Routine can wait for. A wait is armed when it is awaited, against the clock
// of the routine's runner (so a wait object made early measures from the co_await, not from its
// construction). A wait already over when it is awaited does not suspend the routine at all.
// Otherwise the runner polls it once per Tick and resumes the routine in the first Tick in which
// it is over.
//
// An exception thrown while checking (a WaitUntil predicate that throws) ends the wait and is
// rethrown inside the routine at its co_await, where the routine may catch it.
class RoutineWait {
public:
    bool await_ready() const noexcept { return false; }
    // Arms the wait and suspends the routine unless the wait is already over.
    bool await_suspend(Routine::Handle routine) noexcept;
    void await_resume() const;

    // The runner's check: true once the wait is over, or once checking it has thrown.
    bool Poll(const Time& time) noexcept;

protected:
    RoutineWait() = default;
    RoutineWait(const RoutineWait&) = default;
    RoutineWait& operator=(const RoutineWait&) = default;
    ~RoutineWait() = default;

    // Records where the wait starts (a frame, a moment on a clock).
    virtual void Arm(const Time& time) = 0;
    virtual bool IsOver(const Time& time) = 0;

private:
    std::exception_ptr _error;
};

} // namespace Tarnwick::Engine
