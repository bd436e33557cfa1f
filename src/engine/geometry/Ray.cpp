/*
 * Both ways of setting a direction go through NormalizeOrZero, so zero-length input becomes a zero
 * direction instead of NaNs.
 */
#include "engine/geometry/Ray.h"

#include "engine/geometry/NormalizeOrZero.h"

namespace Tarnwick::Engine {

Ray::Ray(const glm::vec3& origin, const glm::vec3& direction)
    : _origin(origin), _direction(NormalizeOrZero(direction))
{
}

void Ray::SetDirection(const glm::vec3& direction)
{
    _direction = NormalizeOrZero(direction);
}

} // namespace Tarnwick::Engine
