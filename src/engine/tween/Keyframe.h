#pragma once

namespace Tarnwick::Engine {

// One key of an AnimationCurve: the curve passes through `value` at `time`, arriving with the
// slope `inTangent` and leaving with the slope `outTangent` (value units per time unit).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

} // namespace Tarnwick::Engine
