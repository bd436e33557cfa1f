#pragma once

#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class Time;

// Owns running routines and resumes them, once per frame, from the frame loop.
//
// - A runner runs on one clock, given at construction; its waits measure frames and seconds on it.
//   The clock is needed from Start on, not only at Tick: a routine started in a component's update
//   (after the frame's Advance, before the frame's Tick) must not count that frame's Tick as its
//   next frame.
// - Start runs the routine's body at once, up to its first wait, and from then on owns it.
// - Tick (once per frame, after Time::Advance) resumes, in start order, every routine whose wait is
//   over; each routine is resumed at most once per Tick. A routine started during a Tick (by another
//   routine, say) has run up to its first wait inside Start and is resumed in a later Tick at the
//   earliest.
// - Stop and StopAll end routines and destroy their coroutine frames (their locals are destroyed
//   then). A routine that stops itself, or is stopped while it runs, goes on until its next wait and
//   is destroyed there. Stopping any routine from inside another, during a Tick, is safe.
// - An exception that escapes a routine ends that routine only: the runner catches it and reports
//   it to the failure handler (by default, a line on standard error). Start and Tick themselves
//   throw nothing on a routine's behalf.
//
// Main thread only. Tick allocates nothing in steady state; Start may grow the routine list.
class RoutineRunner {
public:
    struct Failure {
        RoutineHandle routine;
        // The exception's what(), or a note that it was not a std::exception.
        std::string message;
        std::exception_ptr error;
    };
    using FailureHandler = std::function<void(const Failure&)>;

    // The runner keeps a reference to `time`, which must outlive it.
    explicit RoutineRunner(const Time& time);
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Starts routine and returns its handle; an empty routine is not started and gets no handle.
    RoutineHandle Start(Routine routine);
    // Ends the routine; a handle of a routine that has already ended is ignored.
    void Stop(RoutineHandle handle);
    // Ends every routine started so far.
    void StopAll();

    // Resumes the routines whose waits are over. A Tick called from inside a routine of this
    // runner does nothing.
    void Tick();

    // Replaces the failure handler; an empty handler restores the default.
    void SetFailureHandler(FailureHandler handler);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

private:
    struct Entry {
        RoutineHandle handle;
        Routine routine; // empty once the routine has ended
        bool running = false;
        bool stopRequested = false;
    };

    // Entries are only appended while the runner is busy (a routine runs or a frame is destroyed),
    // so that indices held across those calls stay valid; ended entries are removed afterwards.
    void Run(std::size_t index);
    void StopAt(std::size_t index);
    void End(std::size_t index);
    void Report(RoutineHandle handle, std::exception_ptr error) const;
    void RemoveEndedWhenIdle();
    std::size_t IndexOf(RoutineHandle handle) const;

    const Time& _time;
    std::vector<Entry> _entries;
    FailureHandler _onFailure;
    std::uint64_t _nextId = 1;
    int _busy = 0;
    bool _ticking = false;
};

} // namespace Tarnwick::Engine
