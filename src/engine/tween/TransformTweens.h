#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tarnwick::Engine {

class Transform;
class TweenManager;

// Tweens of a Transform's position, scale and rotation, linked to the transform so that they stop
// when its scene object is destroyed. `To` tweens go from the current value to the given one;
// `From` tweens jump to the given value and go back to the current one.
class TransformTweens {
public:
    static Tween Move(TweenManager& tweens, Transform& transform, glm::vec3 end, float duration);
    static Tween LocalMove(TweenManager& tweens, Transform& transform, glm::vec3 end, float duration);
    static Tween Scale(TweenManager& tweens, Transform& transform, glm::vec3 end, float duration);
    static Tween Rotate(TweenManager& tweens, Transform& transform, glm::quat end, float duration);
    static Tween LocalRotate(TweenManager& tweens, Transform& transform, glm::quat end, float duration);

    static Tween MoveFrom(TweenManager& tweens, Transform& transform, glm::vec3 start, float duration);
    static Tween LocalMoveFrom(TweenManager& tweens, Transform& transform, glm::vec3 start, float duration);
    static Tween ScaleFrom(TweenManager& tweens, Transform& transform, glm::vec3 start, float duration);
    static Tween RotateFrom(TweenManager& tweens, Transform& transform, glm::quat start, float duration);
    static Tween LocalRotateFrom(TweenManager& tweens, Transform& transform, glm::quat start, float duration);

    // Shakes the local scale by `punch` and settles back on the scale it started from.
    static Tween PunchScale(TweenManager& tweens, Transform& transform, glm::vec3 punch, float duration,
                            int vibrato = 10, float elasticity = 1.0f);
};

} // namespace Tarnwick::Engine
