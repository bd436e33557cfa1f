/*
 * Registers a location table row under its qualified name; the container's Register calls this
 * before adding its `_locationMaps` field, which holds such rows.
 */
#include "framework/ads/AdsServiceContainerSO.LocationMap.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void AdsServiceContainerSO::LocationMap::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<LocationMap>("AdsServiceContainerSO.LocationMap")
        .Field("Key", &LocationMap::Key)
        .Field("Location", &LocationMap::Location);
}

} // namespace Tarnwick::Framework
