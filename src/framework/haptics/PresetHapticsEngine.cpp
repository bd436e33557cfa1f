/*
 * Turns a haptic kind into one preset call on the haptics library. The entries for single kinds
 * all come through Trigger, so its switch is the one place where a kind meets its preset.
 */
#include "framework/haptics/PresetHapticsEngine.h"

#include "engine/haptics/HapticFeedback.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/haptics/HapticTypeNames.h"

namespace Tarnwick::Framework {

using Engine::HapticFeedback;
using Engine::HapticPreset;

void PresetHapticsEngine::SetActive(bool status)
{
    HapticFeedback::SetEnabled(status);
}

void PresetHapticsEngine::Trigger(HapticType hapticType)
{
    switch (hapticType) {
    case HapticType::LIGHT:
        HapticFeedback::Play(HapticPreset::LightImpact);
        return;
    case HapticType::MEDIUM:
        HapticFeedback::Play(HapticPreset::MediumImpact);
        return;
    case HapticType::HEAVY:
        HapticFeedback::Play(HapticPreset::HeavyImpact);
        return;
    case HapticType::SUCCESS:
        HapticFeedback::Play(HapticPreset::Success);
        return;
    case HapticType::FAIL:
        HapticFeedback::Play(HapticPreset::Failure);
        return;
    }
    // Reached only by a value outside the five cases, such as a number cast to HapticType, because
    // each case returns.
    HapticTypeNames::ReportUnknown("PresetHapticsEngine", hapticType);
}

void PresetHapticsEngine::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<PresetHapticsEngine>("PresetHapticsEngine");
}

} // namespace Tarnwick::Framework
