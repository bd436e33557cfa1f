#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Tarnwick::Engine {

class TypeRegistry;

// Scale tweens of its own scene object, for content to call from bindable callback entries: a
// tile that pops when placed, a collected item that shrinks away. Runs on the running
// application's tween manager; a new effect replaces the one still playing. Works for UI
// elements too (a UiRect follows its object's scale).
class ScaleEffect final : public Component {
public:
    // Tweens the local scale to `factor` times the scale it had when the component woke.
    void ScaleTo(float factor);
    // Back to the scale it had when the component woke.
    void ResetScale() { ScaleTo(1.0f); }
    // Shakes the scale by `punch` (a fraction of the rest scale) and settles back.
    void Punch();
    void PunchBy(float strength);

    void SetDuration(float seconds) { _duration = seconds; }
    void SetEase(Ease ease) { _ease = ease; }
    bool IsPlaying() const { return _tween.IsActive(); }

    static void Register(TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool Ready(const char* what);

    float _duration = 0.25f;
    Ease _ease = Ease::OutBack;
    float _punch = 0.2f;
    int _vibrato = 6;
    float _elasticity = 0.8f;

    glm::vec3 _restScale{1.0f};
    Tween _tween;
};

} // namespace Tarnwick::Engine
