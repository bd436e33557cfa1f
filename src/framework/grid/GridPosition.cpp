/*
 * Builds a position's text from its three stored values; the stream operator reuses ToString, so
 * both forms stay identical.
 */
#include "framework/grid/GridPosition.h"

#include <ostream>

namespace Tarnwick::Framework {

std::string GridPosition::ToString() const
{
    return "Grid Position X: " + std::to_string(_x) + ", Y: " + std::to_string(_y) +
           ", Flatted: " + std::to_string(_flattedPosition);
}

std::ostream& operator<<(std::ostream& stream, const GridPosition& position)
{
    return stream << position.ToString();
}

} // namespace Tarnwick::Framework
