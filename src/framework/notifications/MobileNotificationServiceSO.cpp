/*
 * Binds Schedule and Cancel as pointers to virtual methods, so a call made through them reaches
 * the override of the concrete service.
 */
#include "framework/notifications/MobileNotificationServiceSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void MobileNotificationServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<MobileNotificationServiceSO, Engine::AssetObject>("MobileNotificationServiceSO")
        .Method("Schedule", &MobileNotificationServiceSO::Schedule)
        .Method("Cancel", &MobileNotificationServiceSO::Cancel);
}

} // namespace Tarnwick::Framework
