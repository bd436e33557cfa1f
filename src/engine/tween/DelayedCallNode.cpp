/*
 * Runs a callback once the cycle time reaches the duration, at most once until RestartCycle clears
 * the flag.
 */
#include "engine/tween/DelayedCallNode.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

DelayedCallNode::DelayedCallNode(float seconds, std::function<void()> action, const char* what)
    : _duration(ValidSeconds(seconds, what)), _action(std::move(action))
{
    if (!_action) {
        throw std::invalid_argument(std::string(what) + " needs a callback; it was given an empty one");
    }
}

void DelayedCallNode::Render(double cycleTime)
{
    if (_ran || cycleTime < _duration) {
        return;
    }
    // Set before the call, so a Render reached from inside the action cannot run it again.
    _ran = true;
    _action();
}

} // namespace Tarnwick::Engine
