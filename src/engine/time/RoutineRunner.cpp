#include "engine/time/RoutineRunner.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Tarnwick::Engine {

namespace {
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Marks the runner busy for a scope: ended entries stay in place until it is idle again.
class BusyScope {
public:
    explicit BusyScope(int& busy) noexcept : _busy(busy) { ++_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() { --_busy; }

private:
    int& _busy;
};

std::string Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

void WriteToStandardError(const RoutineRunner::Failure& failure)
{
    std::fprintf(stderr, "routine %llu failed: %s\n", static_cast<unsigned long long>(failure.routine.id),
                 failure.message.c_str());
}
} // namespace

RoutineRunner::RoutineRunner(const Time& time) : _time(time), _onFailure(WriteToStandardError) {}

RoutineRunner::~RoutineRunner()
{
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine)
{
    if (routine.IsDone()) {
        return {};
    }
    const RoutineHandle handle{_nextId++};
    routine.Bind(_time);
    _entries.push_back(Entry{handle, std::move(routine)});
    Run(_entries.size() - 1);
    RemoveEndedWhenIdle();
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle)
{
    const std::size_t index = IndexOf(handle);
    if (index != kNotFound) {
        StopAt(index);
        RemoveEndedWhenIdle();
    }
}

void RoutineRunner::StopAll()
{
    const std::size_t count = _entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        StopAt(index);
    }
    RemoveEndedWhenIdle();
}

void RoutineRunner::Tick()
{
    if (_ticking) {
        return;
    }
    _ticking = true;
    {
        BusyScope busy(_busy);
        // Routines started during this Tick are appended past count and wait for the next Tick.
        const std::size_t count = _entries.size();
        for (std::size_t index = 0; index < count; ++index) {
            const Routine& routine = _entries[index].routine;
            if (!routine.IsDone() && routine.IsWaitOver()) {
                Run(index);
            }
        }
    }
    _ticking = false;
    RemoveEndedWhenIdle();
}

void RoutineRunner::SetFailureHandler(FailureHandler handler)
{
    _onFailure = handler ? std::move(handler) : FailureHandler(WriteToStandardError);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const
{
    const std::size_t index = IndexOf(handle);
    return index != kNotFound && !_entries[index].stopRequested;
}

std::size_t RoutineRunner::RunningCount() const
{
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) {
        return !entry.routine.IsDone() && !entry.stopRequested;
    }));
}

void RoutineRunner::Run(std::size_t index)
{
    BusyScope busy(_busy);
    _entries[index].running = true;
    _entries[index].routine.Resume();
    // The routine may have started others, so _entries may have grown: index again.
    Entry& entry = _entries[index];
    entry.running = false;
    if (entry.stopRequested || entry.routine.IsDone()) {
        End(index);
    }
}

void RoutineRunner::StopAt(std::size_t index)
{
    Entry& entry = _entries[index];
    if (entry.routine.IsDone() || entry.stopRequested) {
        return;
    }
    entry.stopRequested = true;
    if (!entry.running) {
        End(index);
    }
}

void RoutineRunner::End(std::size_t index)
{
    BusyScope busy(_busy);
    const RoutineHandle handle = _entries[index].handle;
    // Moved out first: destroying the frame runs the routine's destructors, which may call back into
    // the runner and must find this entry already ended.
    Routine routine = std::move(_entries[index].routine);
    std::exception_ptr error = routine.TakeError();
    routine = Routine();
    if (error) {
        Report(handle, std::move(error));
    }
}

void RoutineRunner::Report(RoutineHandle handle, std::exception_ptr error) const
{
    const Failure failure{handle, Describe(error), std::move(error)};
    // A copy, so that a handler may replace itself; a handler that throws must not unwind the
    // runner in the middle of a Tick.
    const FailureHandler handler = _onFailure;
    try {
        handler(failure);
    } catch (...) {
        WriteToStandardError(failure);
        std::fprintf(stderr, "the routine failure handler threw: %s\n", Describe(std::current_exception()).c_str());
    }
}

void RoutineRunner::RemoveEndedWhenIdle()
{
    if (_busy == 0) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.routine.IsDone(); });
    }
}

std::size_t RoutineRunner::IndexOf(RoutineHandle handle) const
{
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (_entries[index].handle == handle && !_entries[index].routine.IsDone()) {
            return index;
        }
    }
    return kNotFound;
}

} // namespace Tarnwick::Engine
