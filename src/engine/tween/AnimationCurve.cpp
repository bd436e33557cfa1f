/*
 * Holds keyframes in strictly rising time order and samples them as a cubic Hermite curve. Keys
 * arrive through the constructor, AddKey or JSON, and each way runs them through KeyFault before
 * they are stored. Evaluate depends on that order for its binary search and for a segment length
 * that is never zero. One table of key members drives JSON reading, JSON writing and the
 * finite-number check, which keeps the three in step.
 */
#include "engine/tween/AnimationCurve.h"

#include "engine/reflection/ContentReader.h"
#include "engine/util/FloatText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarnwick::Engine {

namespace {

// The member pointer lets a loop reach a Keyframe field by its JSON name, for reading and writing
// alike.
struct KeyMember {
    const char* name;
    float Keyframe::*member;
    bool required;
};

// A row added here is read, written and checked for finiteness at once; the message in ReadKey
// spells the names out separately.
constexpr KeyMember KeyMembers[] = {
    {"time", &Keyframe::time, true},
    {"value", &Keyframe::value, true},
    {"inTangent", &Keyframe::inTangent, false},
    {"outTangent", &Keyframe::outTangent, false},
};

const KeyMember* FindKeyMember(const std::string& name)
{
    for (const KeyMember& member : KeyMembers) {
        if (name == member.name) {
            return &member;
        }
    }
    return nullptr;
}

Keyframe ReadKey(const nlohmann::json& json, ContentReader& reader)
{
    if (!json.is_object()) {
        reader.Fail(std::string("expected a curve key object, found ") + json.type_name());
    }
    // Unknown names are refused before anything is read, so a misspelt optional tangent is
    // reported instead of silently keeping its default.
    for (const auto& item : json.items()) {
        if (FindKeyMember(item.key()) == nullptr) {
            ContentReader::Scope scope(reader, item.key());
            reader.Fail("unknown member of a curve key (expected time, value, inTangent, outTangent)");
        }
    }
    Keyframe key;
    for (const KeyMember& member : KeyMembers) {
        const auto found = json.find(member.name);
        if (found == json.end()) {
            if (member.required) {
                reader.Fail(std::string("a curve key needs a \"") + member.name + "\" number");
            }
            // An absent tangent keeps the value that Keyframe's own initialisation gave it.
            continue;
        }
        if (!found->is_number()) {
            ContentReader::Scope scope(reader, member.name);
            reader.Fail(std::string("expected a number, found ") + found->type_name());
        }
        key.*member.member = found->get<float>();
    }
    return key;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    // Comparing each key with its predecessor is enough to prove the whole list is ordered.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string fault = KeyFault(i == 0 ? nullptr : &keys[i - 1], keys[i]);
        if (!fault.empty()) {
            throw std::invalid_argument("AnimationCurve: key " + std::to_string(i) + " " + fault);
        }
    }
    _keys = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // From (0, 1) to (2, 5) the slope is 4 / 2 = 2, and using it for every tangent makes the cubic
    // a straight line. Equal times skip the division, but the constructor then throws, as it does
    // when the end precedes the start.
    const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0.0f;
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// Returns a phrase that callers put after their own mention of the key, or an empty string when
// the key is acceptable. A null previous skips the order check.
std::string AnimationCurve::KeyFault(const Keyframe* previous, const Keyframe& key)
{
    for (const KeyMember& member : KeyMembers) {
        if (!std::isfinite(key.*member.member)) {
            return std::string("has a ") + member.name + " that is not a finite number";
        }
    }
    // Equal times are refused as well, since they would give Evaluate a zero span to divide by.
    if (previous != nullptr && !(key.time > previous->time)) {
        return "has time " + FloatText::Of(key.time) + ", which does not come after the previous key's time " +
               FloatText::Of(previous->time);
    }
    return std::string();
}

void AnimationCurve::AddKey(const Keyframe& key)
{
    // No previous key is passed because the search below settles the order.
    const std::string fault = KeyFault(nullptr, key);
    if (!fault.empty()) {
        throw std::invalid_argument("AnimationCurve::AddKey: the key " + fault);
    }
    // Finds the first key not earlier than the new one, so a duplicate time can only be at this
    // place. With keys at 0, 1 and 3, a key at 2 goes in before 3.
    const auto place = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                        [](const Keyframe& existing, float time) { return existing.time < time; });
    if (place != _keys.end() && place->time == key.time) {
        throw std::invalid_argument("AnimationCurve::AddKey: there is already a key at time " + FloatText::Of(key.time));
    }
    _keys.insert(place, key);
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also returns the first value instead of reaching
    // the search.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    // A single key has been answered by here, so the search below has a key on both sides of the
    // time.
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The first key after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    const double span = static_cast<double>(to.time) - from.time;
    // Position within the segment: 0 at its first key, approaching 1 at its second.
    const double s = (time - from.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    // Hermite weights. At s = 0.5 they are 0.5, 0.125, 0.5 and -0.125 in the order computed here.
    const double startWeight = 2.0 * s3 - 3.0 * s2 + 1.0;
    const double startSlopeWeight = s3 - 2.0 * s2 + s;
    const double endWeight = -2.0 * s3 + 3.0 * s2;
    const double endSlopeWeight = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to s. Halfway from (0, 0) to (2,
    // 4), with outTangent 2 and inTangent 0, the result is 0.125 * 2 * 2 + 0.5 * 4 = 2.5.
    return static_cast<float>(startWeight * from.value + startSlopeWeight * span * from.outTangent +
                              endWeight * to.value + endSlopeWeight * span * to.inTangent);
}

void AnimationCurve::ReadContent(const nlohmann::json& json, ContentReader& reader)
{
    if (!json.is_object()) {
        reader.Fail(std::string("expected a curve object {\"keys\": [...]}, found ") + json.type_name());
    }
    for (const auto& item : json.items()) {
        if (item.key() != "keys") {
            ContentReader::Scope scope(reader, item.key());
            reader.Fail("unknown member of a curve (expected keys)");
        }
    }
    const auto found = json.find("keys");
    if (found == json.end()) {
        // The lines below dereference found, so they rely on Fail not returning.
        reader.Fail("a curve needs a \"keys\" array");
    }
    ContentReader::Scope keysScope(reader, "keys");
    if (!found->is_array()) {
        reader.Fail(std::string("expected an array of curve keys, found ") + found->type_name());
    }
    std::vector<Keyframe> keys;
    keys.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        ContentReader::Scope keyScope(reader, i);
        keys.push_back(ReadKey((*found)[i], reader));
        // Checked while the index scope is open, so a fault is reported against its own key.
        const std::string fault = KeyFault(i == 0 ? nullptr : &keys[i - 1], keys[i]);
        if (!fault.empty()) {
            reader.Fail("the curve key " + fault);
        }
    }
    // The old keys are replaced only after the whole array has passed.
    _keys = std::move(keys);
}

nlohmann::json AnimationCurve::WriteContent(ContentWriter&) const
{
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& key : _keys) {
        nlohmann::json entry = nlohmann::json::object();
        // All the table's members are written, including tangents at their defaults, in the form
        // ReadContent accepts.
        for (const KeyMember& member : KeyMembers) {
            entry[member.name] = key.*member.member;
        }
        keys.push_back(std::move(entry));
    }
    // nlohmann turns a braced pair that starts with a string into an object member, giving
    // {"keys": [...]}.
    return nlohmann::json{{"keys", std::move(keys)}};
}

void AnimationCurve::CopyContent(const AnimationCurve& source, const CloneMap&)
{
    // The vector is copied, so later edits to one curve do not reach the other.
    _keys = source._keys;
}

} // namespace Tarnwick::Engine
