/*
 * Owns the tweens and advances them once per tick. A new node waits in `_created` until the next
 * Tick moves it to `_running`, so callbacks can create tweens without disturbing the loop over
 * that list. Nodes that stop or join a sequence during the loop stay in place, are passed over by
 * RunsOnItsOwn, and are dropped once the loop is done.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/DelayedCallNode.h"
#include "engine/tween/SequenceNode.h"

#include <cmath>
#include <exception>

namespace Tarnwick::Engine {

namespace {

// NaN and infinities fail the first test, so they cannot reach a tween's position.
double UsableDelta(float delta)
{
    return std::isfinite(delta) && delta > 0.0f ? delta : 0.0;
}

} // namespace

Sequence TweenManager::CreateSequence()
{
    auto node = std::make_shared<SequenceNode>();
    Add(node);
    return Sequence(node);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale)
{
    auto node = std::make_shared<DelayedCallNode>(seconds, std::move(callback), "TweenManager::DelayedCall");
    node->SetIgnoreTimeScale(ignoreTimeScale);
    return Add(node);
}

// The list entry is what keeps the node alive, as the returned handle holds just a weak pointer.
Tween TweenManager::Add(const std::shared_ptr<TweenNode>& node)
{
    _created.push_back(node);
    return Tween(node);
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta)
{
    if (_ticking) {
        throw std::logic_error("TweenManager::Tick: called from inside a tween callback");
    }
    // Done before `_ticking` is set, so a failed allocation here cannot leave the flag on.
    AdoptCreated();
    const double scaled = UsableDelta(scaledDelta);
    const double unscaled = UsableDelta(unscaledDelta);
    std::exception_ptr firstError;
    _ticking = true;
    // Tweens created meanwhile go to _created, so the running list keeps its size.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        // The catch is per tween: if the second and fifth throw, the rest still advance, stopped
        // ones are removed, and the second's exception is rethrown.
        try {
            AdvanceOne(*_running[i], scaled, unscaled);
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    _ticking = false;
    RemoveStopped();
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void TweenManager::AdvanceOne(TweenNode& node, double scaledDelta, double unscaledDelta)
{
    // An earlier callback in this same tick may have killed this node or put it in a sequence,
    // which then drives it.
    if (!RunsOnItsOwn(node)) {
        return;
    }
    if (node.IsPaused()) {
        // A paused tween is not advanced, so its lost link would otherwise go unnoticed and it
        // would stay in the list.
        node.StopIfLinkLost();
        return;
    }
    node.Advance(node.IgnoresTimeScale() ? unscaledDelta : scaledDelta);
}

void TweenManager::AdoptCreated()
{
    // Nodes killed or placed in a sequence since their creation are not moved, and the clear below
    // releases the manager's hold on them.
    for (std::shared_ptr<TweenNode>& node : _created) {
        if (RunsOnItsOwn(*node)) {
            _running.push_back(std::move(node));
        }
    }
    _created.clear();
}

// Compacts in place and keeps the order: from A, stopped B, C, A stays, B goes to `_removed`, C
// moves to slot 1 and the list shrinks to 2.
void TweenManager::RemoveStopped()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        if (!RunsOnItsOwn(*_running[i])) {
            _removed.push_back(std::move(_running[i]));
        } else if (i != kept) {
            _running[kept++] = std::move(_running[i]);
        } else {
            ++kept;
        }
    }
    _running.resize(kept);
    // Destroying a tween destroys what its callbacks captured; that runs with the running list
    // already in order.
    _removed.clear();
}

void TweenManager::KillAll(bool complete)
{
    // Index loops and local owners: the callbacks run by killing may create tweens.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        std::shared_ptr<TweenNode> node = _running[i];
        if (RunsOnItsOwn(*node)) {
            node->Kill(complete);
        }
    }
    for (std::size_t i = 0, count = _created.size(); i < count; ++i) {
        std::shared_ptr<TweenNode> node = _created[i];
        if (RunsOnItsOwn(*node)) {
            node->Kill(complete);
        }
    }
}

std::size_t TweenManager::GetActiveCount() const
{
    std::size_t count = 0;
    // Both lists are counted so that a tween shows up before its first tick.
    for (const auto* list : {&_running, &_created}) {
        for (const std::shared_ptr<TweenNode>& node : *list) {
            count += RunsOnItsOwn(*node) ? 1 : 0;
        }
    }
    return count;
}

} // namespace Tarnwick::Engine
