#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

#include <functional>
#include <memory>

namespace Tarnwick::Engine {

class TweenNode;

// A handle to a tween made by a TweenManager. It does not keep the tween alive: once the tween
// has stopped (completed, killed, or its linked object destroyed) the handle reads as inactive,
// queries answer false or 0 and Kill, Pause and Play do nothing. A default handle refers to no
// tween.
//
// Setting up a tween whose playing has stopped is a mistake and throws std::logic_error.
// Callbacks are single: setting one replaces the one set before.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

    // Set-up; each returns the handle for chaining.
    //
    // The ease shapes a value tween's progress (Ease::OutQuad when none is set; Ease::Linear for
    // a punch); it does not change the timing of sequences and delayed calls.
    Tween& SetEase(Easing easing);
    // A wait before the tween starts playing. Not after the tween is added to a sequence.
    Tween& SetDelay(float seconds);
    // How many times the tween plays, restarting from its start each time; -1 loops until killed.
    // Not after the tween is added to a sequence.
    Tween& SetLoops(int count);
    // Advance on unscaled (real) time instead of scaled game time. Inside a sequence a tween keeps
    // the sequence's clock.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Ties the tween to an object: once the object is destroyed the tween stops at its next step,
    // without completing and without touching the object again.
    Tween& SetLink(Ref<Object> target);
    // After every step the tween renders.
    Tween& OnUpdate(std::function<void()> callback);
    // When the tween reaches its end (after its last loop).
    Tween& OnComplete(std::function<void()> callback);
    // Once, when the tween stops for good: after completing, when killed, or when its link is lost.
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween; with `complete`, first jumps to its end, running what lies on the way and
    // OnComplete. A tween inside a sequence is skipped by its sequence from then on.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Pausing a tween inside a sequence pauses the outermost sequence.
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;

    // Seconds: one loop, everything including delay and loops (infinite for endless loops),
    // and the time played so far including the delay.
    float GetDuration() const;
    float GetTotalDuration() const;
    float GetElapsed() const;

    // The tween itself while it has not stopped, otherwise none.
    std::shared_ptr<TweenNode> Lock() const;

protected:
    // The tween for a set-up operation; throws std::logic_error when it has stopped.
    std::shared_ptr<TweenNode> RequireActive(const char* operation) const;

private:
    std::weak_ptr<TweenNode> _node;
};

} // namespace Tarnwick::Engine
