#pragma once

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Registers the event channels, event fields and generic events for content (FloatRange must be
// registered first). Idempotent.
void RegisterEventTypes(Engine::TypeRegistry& registry);

} // namespace Tarnwick::Framework
