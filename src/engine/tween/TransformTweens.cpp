/*
 * Turns a Transform and a target value into a running tween of one of its properties. Each
 * property is a pair of function pointers, and the public functions differ just in the pair and
 * the direction they hand to Animate, which wraps the pair in closures over the transform's
 * address and gives them to the TweenManager. The punch goes to the manager directly, because it
 * takes an offset and swing settings instead of an end value. Each path links the tween to the
 * transform before returning the handle, since the closures hold a bare pointer.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Tarnwick::Engine {

namespace {
enum class Direction { To, From };

// One property of a transform: how to read it and how to write it.
template <class T>
struct Property {
    // Plain function pointers, so a Property is cheap to copy into both closures, and a lambda
    // used to fill one must capture nothing.
    T (*get)(const Transform&);
    void (*set)(Transform&, const T&);
};

// T is deduced from both `property` and `value`, so pairing a vec3 property with a quaternion
// fails to compile instead of converting.
template <class T>
Tween Animate(TweenManager& tweens, Transform& transform, Property<T> property, T value, float duration,
              Direction direction)
{
    // Capturing the pointer keeps the closures acting on the caller's transform; capturing
    // `transform` itself by value would copy the object.
    Transform* target = &transform;
    auto getter = [target, property] { return property.get(*target); };
    auto setter = [target, property](const T& next) { property.set(*target, next); };
    Tween tween = direction == Direction::To ? tweens.To<T>(getter, setter, value, duration)
                                             : tweens.From<T>(getter, setter, value, duration);
    // Without the link, the next step after the transform's destruction would read or write
    // through a dangling `target`.
    return tween.SetLink(Ref<Object>(target));
}

const Property<glm::vec3> Position{[](const Transform& t) { return t.GetPosition(); },
                                   [](Transform& t, const glm::vec3& v) { t.SetPosition(v); }};
const Property<glm::vec3> LocalPosition{[](const Transform& t) { return t.GetLocalPosition(); },
                                        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }};
const Property<glm::vec3> LocalScale{[](const Transform& t) { return t.GetLocalScale(); },
                                     [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }};
// World rotation and the local one below are separate pairs: on a parented transform the same
// quaternion means a different pose in each.
const Property<glm::quat> Rotation{[](const Transform& t) { return t.GetRotation(); },
                                   [](Transform& t, const glm::quat& q) { t.SetRotation(q); }};
const Property<glm::quat> LocalRotation{[](const Transform& t) { return t.GetLocalRotation(); },
                                        [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); }};
} // namespace

Tween TransformTweens::Move(TweenManager& tweens, Transform& transform, glm::vec3 end, float duration)
{
    return Animate(tweens, transform, Position, end, duration, Direction::To);
}

Tween TransformTweens::LocalMove(TweenManager& tweens, Transform& transform, glm::vec3 end, float duration)
{
    return Animate(tweens, transform, LocalPosition, end, duration, Direction::To);
}

Tween TransformTweens::Scale(TweenManager& tweens, Transform& transform, glm::vec3 end, float duration)
{
    return Animate(tweens, transform, LocalScale, end, duration, Direction::To);
}

Tween TransformTweens::Rotate(TweenManager& tweens, Transform& transform, glm::quat end, float duration)
{
    return Animate(tweens, transform, Rotation, end, duration, Direction::To);
}

Tween TransformTweens::LocalRotate(TweenManager& tweens, Transform& transform, glm::quat end, float duration)
{
    return Animate(tweens, transform, LocalRotation, end, duration, Direction::To);
}

Tween TransformTweens::MoveFrom(TweenManager& tweens, Transform& transform, glm::vec3 start, float duration)
{
    return Animate(tweens, transform, Position, start, duration, Direction::From);
}

Tween TransformTweens::LocalMoveFrom(TweenManager& tweens, Transform& transform, glm::vec3 start, float duration)
{
    return Animate(tweens, transform, LocalPosition, start, duration, Direction::From);
}

// For example, with a local scale of 1 and a `start` of 0, the scale becomes 0 during this call
// and then grows back to 1.
Tween TransformTweens::ScaleFrom(TweenManager& tweens, Transform& transform, glm::vec3 start, float duration)
{
    return Animate(tweens, transform, LocalScale, start, duration, Direction::From);
}

Tween TransformTweens::RotateFrom(TweenManager& tweens, Transform& transform, glm::quat start, float duration)
{
    return Animate(tweens, transform, Rotation, start, duration, Direction::From);
}

Tween TransformTweens::LocalRotateFrom(TweenManager& tweens, Transform& transform, glm::quat start, float duration)
{
    return Animate(tweens, transform, LocalRotation, start, duration, Direction::From);
}

// `punch` is an offset from the current scale, not a scale to reach. With a scale of 1, a punch of
// 0.2, 10 swings and linear progress, progress 0.025 is the top of the first swing: the fade is
// 0.975, so the scale is 1 + 0.2 * 0.975 = 1.195.
Tween TransformTweens::PunchScale(TweenManager& tweens, Transform& transform, glm::vec3 punch, float duration,
                                  int vibrato, float elasticity)
{
    Transform* target = &transform;
    return tweens
        .Punch<glm::vec3>([target] { return target->GetLocalScale(); },
                          [target](const glm::vec3& scale) { target->SetLocalScale(scale); }, punch, duration, vibrato,
                          elasticity)
        .SetLink(Ref<Object>(target));
}

} // namespace Tarnwick::Engine
