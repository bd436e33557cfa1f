/*
 * Keeps a tween's time, loops and life cycle, leaving the drawing of one cycle to Render in the
 * derived class. MoveTo is the central step: it moves the position forward, calls Begin once the
 * delay has passed, plays the loops, then runs the update and completion callbacks. Since those
 * calls can stop the node, it checks Stopped after them before going on. Completing can be undone
 * by Rewind, but finishing is final.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Engine {

double TweenNode::ValidSeconds(float seconds, const char* what)
{
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(std::string(what) + " must be a finite number of seconds, 0 or more; got " +
                                    std::to_string(seconds));
    }
    return seconds;
}

void TweenNode::SetDelay(float seconds)
{
    RequireLengthEditable("Tween::SetDelay");
    _delay = ValidSeconds(seconds, "Tween::SetDelay: the delay");
}

void TweenNode::SetLoops(int count)
{
    RequireLengthEditable("Tween::SetLoops");
    if (count != -1 && count < 1) {
        throw std::invalid_argument("Tween::SetLoops: the count must be -1 (endless) or at least 1; got " +
                                    std::to_string(count));
    }
    _loops = count;
}

// A sequence stores a start and an end for each child, so a length changed later would no longer
// match them.
void TweenNode::RequireLengthEditable(const char* operation) const
{
    if (_parent != nullptr) {
        throw std::logic_error(std::string(operation) +
                               ": the tween is already part of a sequence; set it before adding it");
    }
}

double TweenNode::TotalDuration() const
{
    if (_loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay counts once, not per loop: a delay of 0.5 with 3 loops of 2 seconds gives 6.5.
    return _delay + CycleDuration() * _loops;
}

void TweenNode::MoveTo(double time)
{
    if (Stopped() || StopIfLinkLost()) {
        return;
    }
    // Time never runs backwards here; going back takes a Rewind.
    _position = std::min(std::max(time, _position), TotalDuration());
    if (_position < _delay) {
        return;
    }
    if (!_started) {
        _started = true;
        Begin();
        if (Stopped()) {
            return;
        }
    }
    if (!RenderLoops()) {
        return;
    }
    if (_onUpdate) {
        _onUpdate();
        if (Stopped()) {
            return;
        }
    }
    if (_loops >= 0 && _position >= TotalDuration()) {
        Complete();
    }
}

// Plays each loop boundary that was crossed, even several in one step. With a cycle of 1 and no
// delay, a step from 0.5 to 2.25 renders 1, restarts, renders 1, restarts, then renders 0.25. The
// `cycle > 0.0` test keeps an endless tween of zero length from looping here forever.
bool TweenNode::RenderLoops()
{
    const double cycle = CycleDuration();
    // At the very end every remaining loop is played out and the last one renders its exact end,
    // whatever rounding the sums of times carry.
    const bool atEnd = _loops >= 0 && _position >= TotalDuration();
    const double active = _position - _delay;
    while (!OnLastLoop() && (atEnd || (cycle > 0.0 && active >= (_loopsDone + 1) * cycle))) {
        Render(cycle);
        if (Stopped()) {
            return false;
        }
        ++_loopsDone;
        RestartCycle();
    }
    Render(atEnd ? cycle : std::clamp(active - _loopsDone * cycle, 0.0, cycle));
    return !Stopped();
}

void TweenNode::Complete()
{
    _completed = true;
    if (_onComplete) {
        _onComplete();
    }
    // A child stays unfinished because its sequence may loop and rewind it, which Rewind refuses
    // for a finished node.
    if (_parent == nullptr) {
        Finish();
    }
}

void TweenNode::Kill(bool complete)
{
    // A kill from a callback run while this one completes the node is left to this one.
    if (!IsActive() || _killing) {
        return;
    }
    _killing = true;
    if (complete && !StopIfLinkLost()) {
        // An endless tween has no end to jump to, so the current loop becomes its last: after 4
        // loops of 2 seconds without delay, the end is 10.
        if (_loops < 0) {
            _loops = _loopsDone + 1;
        }
        MoveTo(TotalDuration());
    }
    Finish();
}

// A child's own `_completed` is ignored, since a looping sequence can play it again; a finished
// ancestor makes it inactive.
bool TweenNode::IsActive() const
{
    const TweenNode* node = this;
    for (; node->_parent != nullptr; node = node->_parent) {
        if (node->_finished) {
            return false;
        }
    }
    return !node->_finished && !node->_completed;
}

bool TweenNode::StopIfLinkLost()
{
    if (_link.WasAssigned() && _link.IsNone()) {
        Finish();
        return true;
    }
    return false;
}

void TweenNode::Rewind()
{
    if (_finished) {
        return;
    }
    _position = 0.0;
    _loopsDone = 0;
    _started = false;
    _completed = false;
    RestartCycle();
}

void TweenNode::Finish()
{
    if (_finished) {
        return;
    }
    // Set before the callback, so a Finish reached from within OnKill returns at once and OnKill
    // runs a single time.
    _finished = true;
    if (_onKill) {
        _onKill();
    }
    FinishChildren();
}

// Clearing the pointer makes the walks in Root and IsActive end here instead of following it to
// the former parent; OnKill is not run.
void TweenNode::Orphan()
{
    _parent = nullptr;
    _finished = true;
}

const TweenNode& TweenNode::Root() const
{
    const TweenNode* node = this;
    while (node->_parent != nullptr) {
        node = node->_parent;
    }
    return *node;
}

TweenNode& TweenNode::Root()
{
    // as_const picks the const overload; without it this function would call itself endlessly.
    return const_cast<TweenNode&>(std::as_const(*this).Root());
}

} // namespace Tarnwick::Engine
