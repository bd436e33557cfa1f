/*
 * Steps a routine and the routines it awaits as one unit, through a chain that they share.
 * Awaiting or finishing an inner routine only changes which frame is innermost and sets a flag;
 * the loop in Resume does the actual switching. Bind must come before the first Resume, because
 * waits read the clock from the chain.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineWait.h"

#include <utility>

namespace Tarnwick::Engine {

Routine::Routine(Handle frame) noexcept : _frame(frame) {}

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        // Holds the old frame until the new one is in place, then destroys it at the end of the
        // block.
        Routine old(std::move(*this));
        _frame = std::exchange(other._frame, nullptr);
    }
    return *this;
}

Routine::~Routine()
{
    if (_frame) {
        _frame.destroy();
    }
}

bool Routine::IsDone() const noexcept
{
    return !_frame || _frame.done();
}

bool Routine::await_ready() const noexcept
{
    return IsDone();
}

void Routine::await_suspend(Handle awaiting) noexcept
{
    promise_type& inner = _frame.promise();
    // Copies the awaiting routine's chain pointer, so at any depth it leads to the outermost
    // routine's chain.
    inner._chain = awaiting.promise()._chain;
    inner._awaiting = awaiting;
    inner._chain->innermost = _frame;
    inner._chain->switched = true;
}

void Routine::await_resume()
{
    if (std::exception_ptr error = TakeError()) {
        std::rethrow_exception(error);
    }
}

void Routine::Bind(const Time& time) noexcept
{
    _frame.promise()._chain->time = &time;
}

bool Routine::IsWaitOver() const noexcept
{
    const promise_type::Chain& chain = *_frame.promise()._chain;
    return chain.wait == nullptr || chain.wait->Poll(*chain.time);
}

void Routine::Resume()
{
    // Only the chain is used once the body runs: it lives in the coroutine frame, which stays put
    // while this Routine object may be moved (a routine that starts others grows the runner's list).
    promise_type::Chain& chain = *_frame.promise()._chain;
    chain.wait = nullptr;
    // When an outer routine awaits an inner one that never waits, this takes three passes: outer
    // up to the co_await, inner to its end, outer onwards.
    do {
        chain.switched = false;
        chain.innermost.resume();
    } while (chain.switched);
}

std::exception_ptr Routine::TakeError() noexcept
{
    return _frame ? std::exchange(_frame.promise()._error, nullptr) : nullptr;
}

Routine Routine::promise_type::get_return_object() noexcept
{
    Handle frame = Handle::from_promise(*this);
    // The chain starts at the routine's own frame, so the first Resume enters its body.
    _ownChain.innermost = frame;
    return Routine(frame);
}

void Routine::promise_type::unhandled_exception() noexcept
{
    _error = std::current_exception();
}

void Routine::promise_type::SuspendOn(RoutineWait& wait) noexcept
{
    _chain->wait = &wait;
}

void Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) const noexcept
{
    promise_type& promise = finished.promise();
    // The outermost routine has no awaiting one, so the flag stays false and Resume returns.
    if (promise._awaiting) {
        promise._chain->innermost = promise._awaiting;
        promise._chain->switched = true;
    }
}

} // namespace Tarnwick::Engine
