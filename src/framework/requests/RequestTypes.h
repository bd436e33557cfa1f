#pragma once

namespace Tarnwick::Framework {

// Registers the request channel records for content (StringEventChanel). Content that uses them
// also needs the event channels (RegisterFrameworkTypes). Idempotent.
void RegisterRequestTypes();

} // namespace Tarnwick::Framework
