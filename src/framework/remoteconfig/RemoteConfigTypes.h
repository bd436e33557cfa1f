#pragma once

namespace Tarnwick::Framework {

// Registers the remote configuration service and its back-end "FakeRemoteConfigService", with
// the engine types they build on. Safe to call more than once.
void RegisterRemoteConfigTypes();

} // namespace Tarnwick::Framework
