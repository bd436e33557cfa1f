/*
 * Registers the toolkit's abstract component base and gives its destructor a body.
 */
#include "framework/services/TarnwickBehaviour.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

// Pure in the header, yet defined because derived destructors call it.
TarnwickBehaviour::~TarnwickBehaviour() = default;

void TarnwickBehaviour::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TarnwickBehaviour, Engine::Component>("TarnwickBehaviour");
}

} // namespace Tarnwick::Framework
