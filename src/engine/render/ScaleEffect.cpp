/*
 * Animates an object's scale through tweens, either to a multiple of its resting size or as a
 * short punch around it. Awake records the resting scale, and each effect passes through Ready
 * before it starts a tween, so at most one runs per component.
 */
#include "engine/render/ScaleEffect.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <string>

namespace Tarnwick::Engine {

void ScaleEffect::Awake()
{
    // Later effects multiply this value, not the current scale: ScaleTo(1.2) called twice ends at
    // 1.2, not 1.44.
    _restScale = GetTransform().GetLocalScale();
}

void ScaleEffect::OnDisable()
{
    // Finishes the tween at its end value, so a disabled object isn't left halfway.
    if (_tween.IsActive()) {
        _tween.Kill(true);
    }
}

bool ScaleEffect::Ready(const char* what)
{
    if (Application::Current() == nullptr) {
        DebugLog::LogError(std::string("scale effect \"") + GetObjectName() + "\": " + what + " needs a running game");
        return false;
    }
    // The one before ends where it was heading, so that effects never pile up on a half scale.
    if (_tween.IsActive()) {
        _tween.Kill(true);
    }
    return true;
}

void ScaleEffect::ScaleTo(float factor)
{
    if (!Ready("ScaleTo")) {
        return;
    }
    // Ready has checked that Current() is not null and has ended the old tween, whose handle is
    // overwritten here.
    _tween = TransformTweens::Scale(Application::Current()->Tweens(), GetTransform(), _restScale * factor, _duration);
    _tween.SetEase(_ease);
}

void ScaleEffect::Punch()
{
    PunchBy(_punch);
}

void ScaleEffect::PunchBy(float strength)
{
    if (!Ready("Punch")) {
        return;
    }
    _tween = TransformTweens::PunchScale(Application::Current()->Tweens(), GetTransform(), _restScale * strength, _duration,
                                         _vibrato, _elasticity);
}

void ScaleEffect::Register(TypeRegistry& registry)
{
    registry.RegisterObject<ScaleEffect, Component>("ScaleEffect")
        .Field("duration", &ScaleEffect::_duration)
        .Field("ease", &ScaleEffect::_ease)
        .Field("punch", &ScaleEffect::_punch)
        .Field("vibrato", &ScaleEffect::_vibrato)
        .Field("elasticity", &ScaleEffect::_elasticity)
        .Method("ScaleTo", &ScaleEffect::ScaleTo)
        .Method("ResetScale", &ScaleEffect::ResetScale)
        .Method("Punch", &ScaleEffect::Punch)
        .Method("PunchBy", &ScaleEffect::PunchBy);
}

} // namespace Tarnwick::Engine
