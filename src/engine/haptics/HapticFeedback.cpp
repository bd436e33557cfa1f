/*
 * Maps a preset to a constant table of pulse and pause lengths and hands it to the current
 * application's backend when the switch is on. The tables have static storage, so a returned span
 * stays valid for the whole program.
 */
#include "engine/haptics/HapticFeedback.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"

#include <array>
#include <string>

namespace Tarnwick::Engine {

namespace {
constexpr std::array<int, 1> kLightImpact{10};
constexpr std::array<int, 1> kMediumImpact{20};
constexpr std::array<int, 1> kHeavyImpact{40};
// 15 ms on, 60 ms off, 30 ms on.
constexpr std::array<int, 3> kSuccess{15, 60, 30};
constexpr std::array<int, 5> kFailure{40, 60, 40, 60, 40};

bool enabled = true;
} // namespace

std::span<const int> HapticFeedback::PatternOf(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::LightImpact:
        return kLightImpact;
    case HapticPreset::MediumImpact:
        return kMediumImpact;
    case HapticPreset::HeavyImpact:
        return kHeavyImpact;
    case HapticPreset::Success:
        return kSuccess;
    case HapticPreset::Failure:
        return kFailure;
    }
    // Reached by an integer cast to the enum that matches no preset; Play takes the empty span as
    // its error signal.
    return {};
}

void HapticFeedback::Play(HapticPreset preset)
{
    // Checked ahead of the switch and the application, so a bad value is logged even when nothing
    // could vibrate.
    const std::span<const int> pattern = PatternOf(preset);
    if (pattern.empty()) {
        DebugLog::LogError("haptics: " + std::to_string(static_cast<int>(preset)) + " is not a haptic preset");
        return;
    }
    Application* app = Application::Current();
    if (!enabled || app == nullptr) {
        return;
    }
    app->GetBackend().VibratePattern(pattern);
}

void HapticFeedback::SetEnabled(bool value)
{
    enabled = value;
}

bool HapticFeedback::IsEnabled()
{
    return enabled;
}

} // namespace Tarnwick::Engine
