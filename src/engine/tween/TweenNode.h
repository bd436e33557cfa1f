#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

#include <functional>

namespace Tarnwick::Engine {

// The engine side of one tween: its clock, loops, callbacks, link and place in a sequence.
// Game code holds Tween handles; the TweenManager (for tweens of its own) or the enclosing
// sequence owns the nodes.
//
// Time runs forward only. A node waits out its delay, then plays its cycle once per loop; moving
// it to a time renders the state at that time and fires the callbacks passed on the way, in
// order: the cycle's own events (a sequence's children, a delayed call's action), OnUpdate, and
// at the end OnComplete. A node stops for good when it completes at the top of the tree, when it
// is killed, or when its linked object is destroyed; OnKill then runs once, and the children of a
// stopping sequence stop with it. Every callback may kill or create tweens: after each one the
// node checks whether it is still playing before it goes on.
class TweenNode {
public:
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    // Checks a duration, delay or interval given in seconds (finite, not negative) and returns
    // it. `what` names it in the error.
    static double ValidSeconds(float seconds, const char* what);

    // Configuration. SetDelay and SetLoops change the node's length, so they throw
    // std::logic_error once the node is inside a sequence.
    void SetDelay(float seconds);
    void SetLoops(int count);
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    void SetLink(Ref<Object> target) { _link = std::move(target); }
    void SetEasing(Easing easing) { _easing = std::move(easing); }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { _onKill = std::move(callback); }

    bool IgnoresTimeScale() const { return _ignoreTimeScale; }

    // One cycle, and everything: delay plus every loop (infinite for endless loops).
    virtual double CycleDuration() const = 0;
    double TotalDuration() const;
    double Elapsed() const { return _position; }

    // Playback.
    void Advance(double delta) { MoveTo(_position + delta); }
    void MoveTo(double time);
    // Stops the node for good; with `complete`, first jumps to its end as if it had played
    // there (an endless loop ends with the current loop).
    void Kill(bool complete);
    // Pausing acts on the outermost tween of the tree.
    void SetPaused(bool paused) { Root()._paused = paused; }
    bool IsPaused() const { return Root()._paused; }

    // Still playing or waiting: neither it nor a sequence around it has stopped or completed.
    bool IsActive() const;
    bool HasStarted() const { return _started || _position > 0.0; }
    // Stops the node when its linked object is gone, and tells whether it did.
    bool StopIfLinkLost();

    // Nesting inside a sequence.
    TweenNode* Parent() const { return _parent; }
    void AttachTo(TweenNode& parent) { _parent = &parent; }
    // Back to the start, for the next loop of the enclosing sequence; the values a tween
    // captured when it first started are kept.
    void Rewind();
    // Stops the node (OnKill runs once) and its children.
    void Finish();
    // Its sequence is gone: it is stopped, silently.
    void Orphan();

protected:
    TweenNode() = default;

    // The node leaves its delay for the first time since it was created or rewound.
    virtual void Begin() {}
    // Renders the state at `cycleTime` into the current cycle, firing what lies on the way.
    virtual void Render(double cycleTime) = 0;
    // A new cycle starts (a loop, or a rewind).
    virtual void RestartCycle() {}
    // The node stops for good: so do the nodes inside it.
    virtual void FinishChildren() {}

    const Easing& GetEasing() const { return _easing; }
    // The node's playing ended while a callback ran.
    bool Stopped() const { return _finished || _completed; }

private:
    const TweenNode& Root() const;
    TweenNode& Root();
    bool OnLastLoop() const { return _loops >= 0 && _loopsDone >= _loops - 1; }
    // Renders every loop passed since the last move and the current one; false when stopped.
    bool RenderLoops();
    void Complete();
    void RequireLengthEditable(const char* operation) const;

    double _delay = 0.0;
    int _loops = 1;
    bool _ignoreTimeScale = false;
    Ref<Object> _link;
    Easing _easing;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;

    TweenNode* _parent = nullptr;
    double _position = 0.0;
    int _loopsDone = 0;
    bool _started = false;
    bool _completed = false;
    bool _finished = false;
    bool _killing = false;
    bool _paused = false;
};

} // namespace Tarnwick::Engine
