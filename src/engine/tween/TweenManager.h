#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweenNode.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Tarnwick::Engine {

// Makes and runs tweens. The frame loop ticks it once per frame, after the late updates, with
// the frame's scaled and unscaled time; every tween advances by one of the two (see
// Tween::SetIgnoreTimeScale) and its callbacks run inside Tick, on the main thread.
//
// Value tweens reach their value through a getter and a setter, or through a pointer to it. A
// pointer, or anything a getter or setter captures, must stay valid while the tween runs: tie
// such a tween to the object that owns the value with Tween::SetLink, and it stops when that
// object is destroyed. Values: float, glm::vec2, glm::vec3, glm::vec4 and glm::quat (rotations
// turn along the shorter arc); punches take the first four.
//
// Callbacks may create and kill tweens freely. A tween created during Tick first advances at the
// next Tick; one created between ticks advances at the next Tick by that whole frame. When a
// callback throws, the other tweens still advance and Tick then rethrows the first exception.
// The manager must not be destroyed from inside its own Tick. Ticking allocates nothing once the
// set of running tweens has reached its size.
class TweenManager {
public:
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(const T&)>>;

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager() = default;

    // From the value at the moment the tween starts playing (after its delay) to `end`.
    template <class T>
    Tween To(Getter<T> getter, Setter<T> setter, T end, float duration);
    template <class T>
    Tween To(T* target, std::type_identity_t<T> end, float duration);

    // Sets the value to `start` at once and plays back to the value it had before.
    template <class T>
    Tween From(Getter<T> getter, Setter<T> setter, T start, float duration);
    template <class T>
    Tween From(T* target, std::type_identity_t<T> start, float duration);

    // Shakes the value around where it is when the tween starts: `vibrato` swings (1 or more)
    // that fade out, the first towards value + `punch`, the swings away from it scaled by
    // `elasticity` (0 to 1), ending exactly at the start value.
    template <class T>
    Tween Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    template <class T>
    Tween Punch(T* target, std::type_identity_t<T> punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // An empty sequence to build on; see Sequence.
    Sequence CreateSequence();

    // Runs `callback` after `seconds`, then OnComplete; with `ignoreTimeScale`, seconds of real
    // time, so it also runs while the game is paused by a time scale of 0.
    Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

    // Advances every running tween. A delta that is negative or not finite counts as 0. Calling
    // Tick from inside a tween callback throws std::logic_error.
    void Tick(float scaledDelta, float unscaledDelta);

    // Stops every tween of this manager; with `complete`, each first jumps to its end.
    void KillAll(bool complete = false);

    // The tweens that run on their own (not inside a sequence) and have not stopped.
    std::size_t GetActiveCount() const;

private:
    template <class T>
    static std::shared_ptr<ValueTweenNode<T>> MakeValueTween(Getter<T> getter, Setter<T> setter, float duration);
    template <class T>
    static Getter<T> ReadFrom(T* target);
    template <class T>
    static Setter<T> WriteTo(T* target);

    Tween Add(const std::shared_ptr<TweenNode>& node);
    // Takes the tweens created since the last tick into the running list.
    void AdoptCreated();
    void AdvanceOne(TweenNode& node, double scaledDelta, double unscaledDelta);
    // Drops the tweens that stopped or were put in a sequence.
    void RemoveStopped();
    static bool RunsOnItsOwn(const TweenNode& node) { return node.Parent() == nullptr && node.IsActive(); }

    std::vector<std::shared_ptr<TweenNode>> _running;
    std::vector<std::shared_ptr<TweenNode>> _created;
    std::vector<std::shared_ptr<TweenNode>> _removed;
    bool _ticking = false;
};

template <class T>
std::shared_ptr<ValueTweenNode<T>> TweenManager::MakeValueTween(Getter<T> getter, Setter<T> setter, float duration)
{
    static_assert(IsTweenValue<T>, "tweens animate float, glm::vec2, glm::vec3, glm::vec4 or glm::quat");
    return std::make_shared<ValueTweenNode<T>>(std::move(getter), std::move(setter), duration);
}

template <class T>
TweenManager::Getter<T> TweenManager::ReadFrom(T* target)
{
    if (target == nullptr) {
        throw std::invalid_argument("TweenManager: the value to tween is a null pointer");
    }
    return [target] { return *target; };
}

template <class T>
TweenManager::Setter<T> TweenManager::WriteTo(T* target)
{
    if (target == nullptr) {
        throw std::invalid_argument("TweenManager: the value to tween is a null pointer");
    }
    return [target](const T& value) { *target = value; };
}

template <class T>
Tween TweenManager::To(Getter<T> getter, Setter<T> setter, T end, float duration)
{
    auto node = MakeValueTween<T>(std::move(getter), std::move(setter), duration);
    node->PlayTo(end);
    return Add(node);
}

template <class T>
Tween TweenManager::To(T* target, std::type_identity_t<T> end, float duration)
{
    return To<T>(ReadFrom(target), WriteTo(target), end, duration);
}

template <class T>
Tween TweenManager::From(Getter<T> getter, Setter<T> setter, T start, float duration)
{
    auto node = MakeValueTween<T>(std::move(getter), std::move(setter), duration);
    node->PlayFrom(start);
    return Add(node);
}

template <class T>
Tween TweenManager::From(T* target, std::type_identity_t<T> start, float duration)
{
    return From<T>(ReadFrom(target), WriteTo(target), start, duration);
}

template <class T>
Tween TweenManager::Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato, float elasticity)
{
    static_assert(IsPunchValue<T>, "punches shake float, glm::vec2, glm::vec3 or glm::vec4");
    auto node = MakeValueTween<T>(std::move(getter), std::move(setter), duration);
    node->PlayPunch(punch, vibrato, elasticity);
    return Add(node);
}

template <class T>
Tween TweenManager::Punch(T* target, std::type_identity_t<T> punch, float duration, int vibrato, float elasticity)
{
    return Punch<T>(ReadFrom(target), WriteTo(target), punch, duration, vibrato, elasticity);
}

} // namespace Tarnwick::Engine
