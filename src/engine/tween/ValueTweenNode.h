#pragma once

#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenNode.h"

#include <functional>

namespace Tarnwick::Engine {

// A tween that animates one value through a getter and a setter, along one of two paths:
// - between a start and an end value (a "to" tween reads its start when it starts playing, a
//   "from" tween is given it and jumps there at once, its end being the value at creation);
// - a punch: a fading shake around the value it starts from, back exactly there at the end.
template <class T>
class ValueTweenNode final : public TweenNode {
public:
    static_assert(IsTweenValue<T>, "tweens animate float, glm::vec2, glm::vec3, glm::vec4 or glm::quat");

    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Throws std::invalid_argument for an empty getter or setter or a bad duration.
    ValueTweenNode(Getter getter, Setter setter, float duration);

    void PlayTo(const T& end);
    void PlayFrom(const T& start);
    // Throws std::invalid_argument for a vibrato below 1 or an elasticity outside [0, 1].
    void PlayPunch(const T& punch, int vibrato, float elasticity);

    double CycleDuration() const override { return _duration; }

protected:
    void Begin() override;
    void Render(double cycleTime) override;

private:
    T ValueAt(float progress) const;

    Getter _getter;
    Setter _setter;
    double _duration;
    T _start{};
    T _end{};
    bool _startKnown = false;
    bool _punch = false;
    T _punchOffset{};
    int _vibrato = 0;
    float _elasticity = 0.0f;
};

extern template class ValueTweenNode<float>;
extern template class ValueTweenNode<glm::vec2>;
extern template class ValueTweenNode<glm::vec3>;
extern template class ValueTweenNode<glm::vec4>;
extern template class ValueTweenNode<glm::quat>;

} // namespace Tarnwick::Engine
