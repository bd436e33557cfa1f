#pragma once

#include "engine/tween/TweenNode.h"

#include <functional>

namespace Tarnwick::Engine {

// A tween that waits its duration and then runs its action, once per loop, before OnComplete.
// With a duration of 0 it is the callback of a sequence, run when the sequence reaches it.
class DelayedCallNode final : public TweenNode {
public:
    // Throws std::invalid_argument for an empty action or a bad duration. `what` names the
    // caller in the errors.
    DelayedCallNode(float seconds, std::function<void()> action, const char* what);

    double CycleDuration() const override { return _duration; }

protected:
    void Render(double cycleTime) override;
    void RestartCycle() override { _ran = false; }

private:
    double _duration;
    std::function<void()> _action;
    bool _ran = false;
};

} // namespace Tarnwick::Engine
