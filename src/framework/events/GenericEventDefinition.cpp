/*
 * Derives an event's id from its name before saving and registers both as content fields.
 */
#include "framework/events/GenericEventDefinition.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/text/TextHash.h"

namespace Tarnwick::Framework {

void GenericEventDefinition::OnBeforeSave()
{
    // An unnamed definition keeps the Id it already has.
    if (!Name.empty()) {
        Id = TextHash::Of(Name);
    }
}

void GenericEventDefinition::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<GenericEventDefinition>("GenericEventDefinition")
        .Field("Name", &GenericEventDefinition::Name)
        .Field("Id", &GenericEventDefinition::Id);
}

} // namespace Tarnwick::Framework
