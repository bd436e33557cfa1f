/*
 * Turns a scheduling record into a cancel request on the notification service, which is looked up
 * at each execution and must be set.
 */
#include "framework/notifications/CancelNotificationSchedulingCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void CancelNotificationSchedulingCommandSO::Execute(NotificationScheduling data)
{
    // A new record is built from the Id alone, so texts and fire time in the given data do not
    // reach the service.
    RequiredAsset::Get(_mobileNotificationService, *this, "_mobileNotificationService")
        .Cancel(NotificationScheduling(data.Id));
}

void CancelNotificationSchedulingCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<NotificationScheduling>::RegisterAs<CancelNotificationSchedulingCommandSO>(
        registry, "CancelNotificationSchedulingCommandSO")
        .Field("_mobileNotificationService", &CancelNotificationSchedulingCommandSO::_mobileNotificationService);
}

} // namespace Tarnwick::Framework
