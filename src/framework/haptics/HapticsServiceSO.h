#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "framework/haptics/HapticsEngineReference.h"
#include "framework/haptics/IHaptics.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"

#include <memory>
#include <utility>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The haptics service senders hold. Its five entries (Light, Medium, Heavy, Success, Failure) are
// gated: a call is dropped, leaving no trace, when the player has switched haptics off (the
// settings service's persisted flag) or when it comes less than `_delayBetweenHapticsAndroid`
// seconds of game time (Time::Current's time since start) after the last one that played;
// otherwise it is handed to the engine chosen in content (`_hapticsService`, see
// HapticsEngineReference) through Trigger. Trigger itself is not gated, and without an engine does
// nothing.
//
// The first gated call of a run always passes the delay. When the asset is loaded with an engine,
// the engine is switched to the persisted flag; afterwards only SetActive switches it (the flag is
// not touched by it).
//
// A gated call without `_configService` throws std::logic_error naming this asset and the field;
// one without a current clock is dropped with an error in the debug log. SetActive without an
// engine is written to the debug log as an error. Main thread only.
class HapticsServiceSO final : public Engine::AssetObject, public IHaptics {
public:
    void SetActive(bool status) override;
    void Trigger(HapticType hapticType) override;
    void Heavy() override { Gated(HapticType::HEAVY); }
    void Medium() override { Gated(HapticType::MEDIUM); }
    void Light() override { Gated(HapticType::LIGHT); }
    void Success() override { Gated(HapticType::SUCCESS); }
    void Failure() override { Gated(HapticType::FAIL); }

    IHaptics* GetHapticsService() const { return _hapticsService.Get(); }
    void SetHapticsService(std::shared_ptr<IHaptics> engine) { _hapticsService.Set(std::move(engine)); }

    // Registers "HapticsServiceSO" with "_hapticsService", "_configService",
    // "_delayBetweenHapticsAndroid" and "_delayBetweenHapticsIOS", and the seven methods above
    // ("Trigger" taking a HapticType).
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;

private:
    void Gated(HapticType hapticType);
    // The time since start of the current clock; false, after logging why, when there is none.
    bool TryGetGameTime(double& seconds) const;

    HapticsEngineReference _hapticsService;
    Engine::Ref<UserGameSettingsServiceSO> _configService;
    float _delayBetweenHapticsAndroid = 0.2f;
    // Kept for iOS builds; nothing reads it.
    float _delayBetweenHapticsIOS = 0.0f;
    // The earliest game time of the next gated vibration, once one has played in this run.
    double _nextActivation = 0.0;
    bool _hasActivated = false;
};

} // namespace Tarnwick::Framework
