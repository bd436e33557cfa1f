/*
 * Computes a tween's value for a given cycle time and hands it to the setter. A Play method sets
 * up the path after construction; Begin fixes the start value if the path did not supply it, and
 * Render turns time into progress and writes what ValueAt returns. Each value is worked out from
 * the start, not added to the last one, so skipped frames leave no drift.
 */
#include "engine/tween/ValueTweenNode.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

template <class T>
ValueTweenNode<T>::ValueTweenNode(Getter getter, Setter setter, float duration)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _duration(ValidSeconds(duration, "TweenManager: the duration"))
{
    if (!_getter || !_setter) {
        throw std::invalid_argument("TweenManager: a tween needs both a getter and a setter");
    }
}

template <class T>
void ValueTweenNode<T>::PlayTo(const T& end)
{
    _end = end;
}

template <class T>
void ValueTweenNode<T>::PlayFrom(const T& start)
{
    // The end must be read before the setter runs, because the setter overwrites the value it is
    // read from.
    _end = _getter();
    _start = start;
    _startKnown = true;
    _setter(_start);
}

template <class T>
void ValueTweenNode<T>::PlayPunch(const T& punch, int vibrato, float elasticity)
{
    if (vibrato < 1) {
        throw std::invalid_argument("TweenManager::Punch: the vibrato must be at least 1; got " + std::to_string(vibrato));
    }
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        throw std::invalid_argument("TweenManager::Punch: the elasticity must be between 0 and 1; got " +
                                    std::to_string(elasticity));
    }
    _punch = true;
    _punchOffset = punch;
    _vibrato = vibrato;
    _elasticity = elasticity;
    SetEasing(Ease::Linear);
}

template <class T>
void ValueTweenNode<T>::Begin()
{
    // A start given by PlayFrom, or captured before a rewind, is kept, so a replay does not begin
    // from wherever the last cycle left the value.
    if (!_startKnown) {
        _start = _getter();
        _startKnown = true;
    }
}

template <class T>
void ValueTweenNode<T>::Render(double cycleTime)
{
    // A zero duration counts as finished, which avoids dividing 0 by 0. Otherwise 0.5 s into a 2 s
    // cycle gives 0.25.
    const float progress = _duration > 0.0 ? static_cast<float>(cycleTime / _duration) : 1.0f;
    _setter(ValueAt(progress));
}

template <class T>
T ValueTweenNode<T>::ValueAt(float progress) const
{
    if constexpr (IsPunchValue<T>) {
        if (_punch) {
            // A punch ends exactly where it started, whatever its ease.
            if (progress >= 1.0f) {
                return _start;
            }
            return _start + _punchOffset * PunchWave(GetEasing().Apply(progress), _vibrato, _elasticity);
        }
    }
    return Interpolate(_start, _end, GetEasing().Apply(progress));
}

// The template bodies are visible only here, so a new value type needs an instantiation here to
// link.
template class ValueTweenNode<float>;
template class ValueTweenNode<glm::vec2>;
template class ValueTweenNode<glm::vec3>;
template class ValueTweenNode<glm::vec4>;
template class ValueTweenNode<glm::quat>;

} // namespace Tarnwick::Engine
