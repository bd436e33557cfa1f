/*
 * Refreshes the definitions of a settings asset just before it is saved, and describes the asset
 * type to the registry, whose before-save hook leads back to that refresh.
 */
#include "framework/events/GenericEventSettingsSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void GenericEventSettingsSO::OnBeforeSave()
{
    // Iterates by reference so that the change lands in the stored list and not in copies.
    for (GenericEventDefinition& definition : _events) {
        definition.OnBeforeSave();
    }
}

void GenericEventSettingsSO::Register(Engine::TypeRegistry& registry)
{
    GenericEventDefinition::Register(registry);
    registry.RegisterObject<GenericEventSettingsSO, Engine::AssetObject>("GenericEventSettingsSO")
        .Field("_output", &GenericEventSettingsSO::_output)
        .Field("_namespace", &GenericEventSettingsSO::_namespace)
        .Field("_events", &GenericEventSettingsSO::_events)
        .BeforeSave([](GenericEventSettingsSO& settings) { settings.OnBeforeSave(); });
}

} // namespace Tarnwick::Framework
