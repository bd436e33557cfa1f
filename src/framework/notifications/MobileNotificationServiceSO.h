#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/notifications/INotificationService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The asset base of every notification service; the notification commands hold one of these. A
// platform's own notification centre would be another subclass.
class MobileNotificationServiceSO : public Engine::AssetObject, public INotificationService {
public:
    void Schedule(const NotificationScheduling& notificationScheduling) override = 0;
    void Cancel(const NotificationScheduling& notificationScheduling) override = 0;

    // Registers the abstract "MobileNotificationServiceSO" with the methods "Schedule" and
    // "Cancel" (taking the record), so a notification channel can feed it.
    static void Register(Engine::TypeRegistry& registry);

protected:
    MobileNotificationServiceSO() = default;
};

} // namespace Tarnwick::Framework
