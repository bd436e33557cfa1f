#pragma once

#include "engine/time/CoroutineCompat.h"

#include <exception>

namespace Tarnwick::Engine {

class RoutineWait;
class Time;

// The return type of a resumable routine: a coroutine that runs a little each frame.
//
//   Routine Blink(Light& light)
//   {
//       for (;;) {
//           light.Toggle();
//           co_await WaitSeconds(0.5);
//       }
//   }
//
// Creating a routine runs none of its body; a RoutineRunner runs it from Start on. Inside, a routine
// may co_await the waits (NextFrame, WaitFrames, WaitSeconds, WaitSecondsRealtime, WaitUntil) and
// other routines. Awaiting a routine runs it at once up to its first wait; the awaiting routine
// carries on in the same frame the inner one finishes, and an exception that escapes the inner one
// is rethrown at the co_await. Await a routine where it is created (`co_await Inner();`, or a local
// of the awaiting routine), and only from one routine: the inner routine must not outlive the one
// that awaits it.
//
// A Routine owns its coroutine frame; destroying the Routine destroys the frame and, with it, every
// inner routine it is waiting for.
class Routine {
public:
    class promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True for an empty routine and for one whose body has finished.
    bool IsDone() const noexcept;

    // Awaiting from another routine.
    bool await_ready() const noexcept;
    void await_suspend(Handle awaiting) noexcept;
    void await_resume();

private:
    friend class RoutineRunner;

    explicit Routine(Handle frame) noexcept;

    // What the runner drives. Bind gives the routine (and every routine it awaits) its clock;
    // IsWaitOver polls the wait the innermost routine is suspended on; Resume runs until the next
    // wait or the end; TakeError hands over the exception that ended the body, if one did.
    void Bind(const Time& time) noexcept;
    bool IsWaitOver() const noexcept;
    void Resume();
    std::exception_ptr TakeError() noexcept;

    Handle _frame;
};

// The coroutine promise of Routine. Nested routines share one chain: the state of the routine the
// runner started, which records the clock, the innermost routine now running and the wait it is
// suspended on.
class Routine::promise_type {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() noexcept;
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    // For waits: the clock the routine runs on, and the call that suspends it on a wait.
    const Time& Clock() const noexcept { return *_chain->time; }
    void SuspendOn(RoutineWait& wait) noexcept;

private:
    friend class Routine;

    struct Chain {
        const Time* time = nullptr;
        Handle innermost;
        RoutineWait* wait = nullptr;
        // Set when control moves between an outer and an inner routine, so that Resume goes on
        // with the new innermost routine at once. Stepping in a loop keeps the stack flat and
        // needs no symmetric transfer, which relies on tail calls the WebAssembly build lacks.
        bool switched = false;
    };

    Chain _ownChain;
    Chain* _chain = &_ownChain;
    Handle _awaiting;
    std::exception_ptr _error;
};

} // namespace Tarnwick::Engine
