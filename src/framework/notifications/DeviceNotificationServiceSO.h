#pragma once

#include "framework/notifications/AndroidConfig.h"
#include "framework/notifications/MobileNotificationServiceSO.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The notification service of the device the game runs on. On a phone it would post through the
// system's notification centre on the channel `_androidConfig`, after asking for the permission
// AndroidPermissionStr. The desktop, browser and headless builds have no notification centre to
// post to, so nothing is ever shown: the service keeps what is scheduled in memory (Pending, one
// record per Id, a new schedule replacing an older one of the same Id; a cancel removes it) and
// writes each schedule and cancel to the debug log, so that wiring can be seen working.
// Nothing is kept across runs, and loading the asset sets nothing up.
class DeviceNotificationServiceSO final : public MobileNotificationServiceSO {
public:
    using AndroidConfig = Framework::AndroidConfig;

    static constexpr const char* AndroidPermissionStr = "android.permission.POST_NOTIFICATIONS";

    // Logs "Notification 7 "Come back" scheduled for 2024-03-05 09:00:00.000000 (not shown: no
    // notification centre on this platform)".
    void Schedule(const NotificationScheduling& notificationScheduling) override;
    // Logs "Notification 7 cancelled", or "Notification 7 cancelled: none was scheduled".
    void Cancel(const NotificationScheduling& notificationScheduling) override;

    // What is scheduled and not cancelled, in the order first scheduled.
    const std::vector<NotificationScheduling>& Pending() const { return _pending; }

    bool InitializeAndroid() const { return _initializeAndroid; }
    const AndroidConfig& GetAndroidConfig() const { return _androidConfig; }

    // Registers the record of the channel and "DeviceNotificationServiceSO" with
    // "_initializeAndroid" and "_androidConfig".
    static void Register(Engine::TypeRegistry& registry);

private:
    // The pending record with this id, or nullptr.
    NotificationScheduling* FindPending(int id);

    bool _initializeAndroid = false;
    AndroidConfig _androidConfig;
    std::vector<NotificationScheduling> _pending;
};

} // namespace Tarnwick::Framework
