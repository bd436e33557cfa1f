/*
 * Stands between callers and the configured haptics engine, adding the user's setting and a
 * minimum delay. OnLoaded copies the setting into the engine; Gated reads it again on each call,
 * then checks the game clock before handing over to Trigger. Trigger itself applies neither the
 * setting nor the delay, leaving only the engine's own active state to stop a request.
 */
#include "framework/haptics/HapticsServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Time.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void HapticsServiceSO::OnLoaded()
{
    IHaptics* engine = _hapticsService.Get();
    if (engine == nullptr) {
        return;
    }
    UserGameSettingsServiceSO* settings = _configService.Get();
    if (settings == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) +
                                   ": _configService is not set, so the engine keeps its own state");
        return;
    }
    engine->SetActive(settings->IsHapticsActive());
}

void HapticsServiceSO::Gated(HapticType hapticType)
{
    // Tested before the clock, so a request made while haptics are off neither logs a missing
    // clock nor uses up the delay.
    if (!RequiredAsset::Get(_configService, *this, "_configService").IsHapticsActive()) {
        return;
    }
    double now = 0.0;
    // _hasActivated lets the first request through whatever _nextActivation holds. With a delay of
    // 0.5, a request at 10.0 blocks others up to and including 10.5.
    if (!TryGetGameTime(now) || (_hasActivated && _nextActivation >= now)) {
        return;
    }
    _hasActivated = true;
    // Set before Trigger and whether or not an engine is present, so only accepted requests move
    // the window; dropped ones do not extend it.
    _nextActivation = now + static_cast<double>(_delayBetweenHapticsAndroid);
    Trigger(hapticType);
}

bool HapticsServiceSO::TryGetGameTime(double& seconds) const
{
    // Current is asked for only once a clock is known to exist; on failure, seconds keeps its old
    // value.
    if (!Engine::Time::HasCurrent()) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + ": no game clock is running; the vibration is dropped");
        return false;
    }
    seconds = Engine::Time::Current().GetTimeSinceStart();
    return true;
}

void HapticsServiceSO::Trigger(HapticType hapticType)
{
    // A missing engine is passed over silently here, whereas SetActive logs an error.
    if (IHaptics* engine = _hapticsService.Get()) {
        engine->Trigger(hapticType);
    }
}

void HapticsServiceSO::SetActive(bool status)
{
    IHaptics* engine = _hapticsService.Get();
    if (engine == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + ": _hapticsService is not set; nothing to switch " +
                                   (status ? "on" : "off"));
        return;
    }
    engine->SetActive(status);
}

void HapticsServiceSO::Register(Engine::TypeRegistry& registry)
{
    // The field strings are the keys used in content, so renaming one breaks assets that already
    // use it.
    registry.RegisterObject<HapticsServiceSO, Engine::AssetObject>("HapticsServiceSO")
        .Field("_hapticsService", &HapticsServiceSO::_hapticsService)
        .Field("_configService", &HapticsServiceSO::_configService)
        .Field("_delayBetweenHapticsAndroid", &HapticsServiceSO::_delayBetweenHapticsAndroid)
        .Field("_delayBetweenHapticsIOS", &HapticsServiceSO::_delayBetweenHapticsIOS)
        .Method("SetActive", &HapticsServiceSO::SetActive)
        .Method("Trigger", &HapticsServiceSO::Trigger)
        .Method("Heavy", &HapticsServiceSO::Heavy)
        .Method("Medium", &HapticsServiceSO::Medium)
        .Method("Light", &HapticsServiceSO::Light)
        .Method("Success", &HapticsServiceSO::Success)
        .Method("Failure", &HapticsServiceSO::Failure);
}

} // namespace Tarnwick::Framework
