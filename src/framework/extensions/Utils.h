#pragma once

namespace Tarnwick::Framework {

class Utils {
public:
    // True when min <= value <= max.
    static bool IsBetween(float value, float min, float max);
};

} // namespace Tarnwick::Framework
