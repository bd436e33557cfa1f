/*
 * Inclusive range test that is false for a NaN argument or when min exceeds max.
 */
#include "framework/extensions/Utils.h"

namespace Tarnwick::Framework {

bool Utils::IsBetween(float value, float min, float max)
{
    return min <= value && value <= max;
}

} // namespace Tarnwick::Framework
