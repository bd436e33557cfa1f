#pragma once

#include "framework/ads/AdsServiceContainerSO.h"

#include <string>

namespace Tarnwick::Framework {

// One row of the container's location table: what callers say (Key) and what the concrete
// service calls it (Location).
struct AdsServiceContainerSO::LocationMap {
    std::string Key;
    std::string Location;

    // Registers the record "AdsServiceContainerSO.LocationMap" with "Key" and "Location".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
