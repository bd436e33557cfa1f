#pragma once

#include "engine/haptics/HapticPreset.h"

#include <span>

namespace Tarnwick::Engine {

// The haptics library: plays a preset as a vibration pattern through the running game's platform
// backend (PlatformBackend::VibratePattern), behind one switch for the whole program.
//
// A pattern lists milliseconds of vibration and of pause in turn, beginning with vibration (the
// form the browser's vibrate call takes). Impacts are one pulse each, longer for stronger ones;
// success is a short pulse followed by a firmer one, failure three firm pulses.
//
// Playing does nothing while the switch is off, and nothing without a running game (there is no
// device to shake); platforms without a vibrator ignore the pattern. Playing allocates nothing.
// Main thread only.
class HapticFeedback {
public:
    HapticFeedback() = delete;

    // Plays the preset's pattern. A value that is no preset is written to the debug log as an
    // error and plays nothing.
    static void Play(HapticPreset preset);

    // The program-wide switch, on at start.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The preset's pattern; empty for a value that is no preset.
    static std::span<const int> PatternOf(HapticPreset preset);
};

} // namespace Tarnwick::Engine
