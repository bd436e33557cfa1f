#pragma once

namespace Tarnwick::Framework {

// Registers the ads layer: the result record and its status, the services (the abstract base,
// the container with its location table, the fake), the ad result channel and its listener (and
// the payload name "AdsResult" for observers), the three request commands and the ad report
// command, with the analytics, progress, event and value state types they build on. Safe to call
// more than once.
void RegisterAdsTypes();

} // namespace Tarnwick::Framework
