/*
 * Delays a notification and passes it on: Execute finds the service, shifts the fire time, then
 * schedules the result.
 */
#include "framework/notifications/NotificationSchedulingCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/notifications/DateTimeShift.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

// The record is taken by value, so the shift does not touch the caller's copy. Both steps that can
// throw come before Schedule. With a delay of 90, a fire time of 09:00:00 is scheduled as
// 09:01:30.
void NotificationSchedulingCommandSO::Execute(NotificationScheduling data)
{
    MobileNotificationServiceSO& service = RequiredAsset::Get(_mobileNotificationService, *this,
                                                              "_mobileNotificationService");
    data.FireTime = DateTimeShift::AddSeconds(data.FireTime, _delaySeconds);
    service.Schedule(data);
}

void NotificationSchedulingCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<NotificationScheduling>::RegisterAs<NotificationSchedulingCommandSO>(registry,
                                                                                   "NotificationSchedulingCommandSO")
        .Field("_mobileNotificationService", &NotificationSchedulingCommandSO::_mobileNotificationService)
        .Field("_delaySeconds", &NotificationSchedulingCommandSO::_delaySeconds);
}

} // namespace Tarnwick::Framework
