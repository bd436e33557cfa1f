/*
 * Formats a double through snprintf's %g on the stack; a failed call yields an empty string.
 */
#include "engine/util/FloatText.h"

#include <cstdio>

namespace Tarnwick::Engine {

std::string FloatText::Of(double value)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%g", value);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

} // namespace Tarnwick::Engine
