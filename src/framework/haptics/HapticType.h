#pragma once

namespace Tarnwick::Framework {

// The kinds of vibration feedback: three impacts of rising strength and the two outcomes.
enum class HapticType {
    LIGHT = 0,
    MEDIUM = 1,
    HEAVY = 2,
    SUCCESS = 3,
    FAIL = 4,
};

} // namespace Tarnwick::Framework
