#pragma once

namespace Tarnwick::Engine {

// The vibrations the haptics library can play: three impacts of rising strength and the two
// outcomes of an action.
enum class HapticPreset {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Success,
    Failure,
};

} // namespace Tarnwick::Engine
