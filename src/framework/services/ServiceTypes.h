#pragma once

namespace Tarnwick::Framework {

// Registers the service container's content types: the enumeration "ServiceType" and the
// component base "TarnwickBehaviour". Idempotent.
void RegisterServiceTypes();

} // namespace Tarnwick::Framework
