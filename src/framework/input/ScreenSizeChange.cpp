/*
 * Describes a screen size change to the type registry field by field, under the names by which the
 * registry knows them.
 */
#include "framework/input/ScreenSizeChange.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void ScreenSizeChange::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<ScreenSizeChange>("ScreenSizeChange")
        .Field("frame", &ScreenSizeChange::frame)
        .Field("width", &ScreenSizeChange::width)
        .Field("height", &ScreenSizeChange::height);
}

} // namespace Tarnwick::Framework
