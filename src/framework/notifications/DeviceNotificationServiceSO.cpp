/*
 * Keeps scheduled notifications in a list in memory instead of showing them, and logs each
 * schedule and cancel. Schedule and Cancel both match records by Id alone, so the list holds at
 * most one record per Id.
 */
#include "framework/notifications/DeviceNotificationServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

#include <algorithm>
#include <string>

namespace Tarnwick::Framework {

// The pointer leads into _pending itself, so it holds only until the list next grows or shrinks.
NotificationScheduling* DeviceNotificationServiceSO::FindPending(int id)
{
    for (NotificationScheduling& pending : _pending) {
        if (pending.Id == id) {
            return &pending;
        }
    }
    return nullptr;
}

void DeviceNotificationServiceSO::Schedule(const NotificationScheduling& notificationScheduling)
{
    // Overwriting in place keeps the record's position: scheduling 7, 8 and then 7 again leaves 7
    // first, with its new texts and time.
    if (NotificationScheduling* pending = FindPending(notificationScheduling.Id)) {
        *pending = notificationScheduling;
    } else {
        _pending.push_back(notificationScheduling);
    }
    Engine::DebugLog::Log("Notification " + std::to_string(notificationScheduling.Id) + " \"" +
                          notificationScheduling.Title + "\" scheduled for " + notificationScheduling.FireTime.ToText() +
                          " (not shown: no notification centre on this platform)");
}

void DeviceNotificationServiceSO::Cancel(const NotificationScheduling& notificationScheduling)
{
    const int id = notificationScheduling.Id;
    const auto removed = std::remove_if(_pending.begin(), _pending.end(),
                                        [id](const NotificationScheduling& pending) { return pending.Id == id; });
    // Read before the erase, which invalidates `removed` and moves the end. An unknown Id leaves
    // `removed` at the end, so the erase below removes nothing.
    const bool wasPending = removed != _pending.end();
    _pending.erase(removed, _pending.end());
    Engine::DebugLog::Log("Notification " + std::to_string(id) + " cancelled" +
                          (wasPending ? "" : ": none was scheduled"));
}

void DeviceNotificationServiceSO::Register(Engine::TypeRegistry& registry)
{
    MobileNotificationServiceSO::Register(registry);
    AndroidConfig::Register(registry);
    registry.RegisterObject<DeviceNotificationServiceSO, MobileNotificationServiceSO>("DeviceNotificationServiceSO")
        .Field("_initializeAndroid", &DeviceNotificationServiceSO::_initializeAndroid)
        .Field("_androidConfig", &DeviceNotificationServiceSO::_androidConfig);
}

} // namespace Tarnwick::Framework
