#pragma once

#include "engine/time/RoutineWait.h"

#include <utility>

namespace Tarnwick::Engine {

// Waits until a predicate holds: `co_await WaitUntil([&] { return door.IsOpen(); });`. The
// predicate is called when awaited (true does not suspend) and then once per Tick until it is true.
// It is kept by value inside the routine's frame, so the wait allocates nothing of its own.
template <typename Predicate>
class WaitUntil final : public RoutineWait {
public:
    explicit WaitUntil(Predicate predicate) : _predicate(std::move(predicate)) {}

protected:
    void Arm(const Time&) override {}
    bool IsOver(const Time&) override { return static_cast<bool>(_predicate()); }

private:
    Predicate _predicate;
};

} // namespace Tarnwick::Engine
