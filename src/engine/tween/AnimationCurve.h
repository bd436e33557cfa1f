#pragma once

#include "engine/tween/Keyframe.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Tarnwick::Engine {

class CloneMap;
class ContentReader;
class ContentWriter;

// A curve through keyframes, evaluated piecewise as cubic Hermite segments: between two keys
// the curve starts at the first key's value with its out-tangent and ends at the second key's
// value with its in-tangent. Before the first key it holds the first value, after the last key
// the last value; a curve with one key is constant and an empty curve reads 0.
//
// Keys are kept in strictly increasing time order, and every number is finite. Used as a
// tween's ease, the curve is read over progress 0 to 1.
//
// In content a curve is {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}
// with the keys in time order; the tangents may be left out (they are then 0).
class AnimationCurve {
public:
    AnimationCurve() = default;

    // Throws std::invalid_argument when a number is not finite or the times do not increase.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    // Adds a key at its place in time order. Throws std::invalid_argument when a number is not
    // finite or a key already has that time.
    void AddKey(const Keyframe& key);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    float Evaluate(float time) const;

    void ReadContent(const nlohmann::json& json, ContentReader& reader);
    nlohmann::json WriteContent(ContentWriter& writer) const;
    void CopyContent(const AnimationCurve& source, const CloneMap& map);

private:
    // What is wrong with `key` coming right after `previous` (none for the first key), or an
    // empty text when nothing is.
    static std::string KeyFault(const Keyframe* previous, const Keyframe& key);

    std::vector<Keyframe> _keys;
};

} // namespace Tarnwick::Engine
