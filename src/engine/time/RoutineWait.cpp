/*
 * Arms a wait against the routine's clock, checks it once and parks the routine only if it is not
 * over; errors from checking are kept for await_resume.
 */
#include "engine/time/RoutineWait.h"

namespace Tarnwick::Engine {

bool RoutineWait::await_suspend(Routine::Handle routine) noexcept
{
    const Time& time = routine.promise().Clock();
    // A reused wait must not rethrow an earlier error.
    _error = nullptr;
    Arm(time);
    if (Poll(time)) {
        return false;
    }
    routine.promise().SuspendOn(*this);
    return true;
}

void RoutineWait::await_resume() const
{
    if (_error) {
        std::rethrow_exception(_error);
    }
}

bool RoutineWait::Poll(const Time& time) noexcept
{
    try {
        return IsOver(time);
    } catch (...) {
        _error = std::current_exception();
        return true;
    }
}

} // namespace Tarnwick::Engine
