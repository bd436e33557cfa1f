#pragma once

#include "engine/tween/AnimationCurve.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// How a goal item's flying icons travel, known as GoalUIItem::Animation. Each icon waits
// StartDelay seconds, scales up from 0 over Duration eased by ScaleUpCurve, then scales down to 0
// over Duration eased by ScaleDownCurve while it moves onto the item over the same Duration eased
// by MovementCurve. Everything is set in content; nothing has a default worth playing. A
// curve without keys leaves its tween on the default ease; a time that is negative or not a
// number counts as 0 (the item reports it).
//
// (A record of its own rather than one declared inside GoalUIItem, because the item holds it by
// value and a nested type defined in another file could only be held through a pointer.)
struct GoalUIItemAnimation {
    Engine::AnimationCurve ScaleUpCurve;
    Engine::AnimationCurve ScaleDownCurve;
    Engine::AnimationCurve MovementCurve;
    // Seconds of each of the two flight phases.
    float Duration = 0.0f;
    // Seconds before a flight starts.
    float StartDelay = 0.0f;

    // Registers the record "GoalUIItem.Animation" with its five fields.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
