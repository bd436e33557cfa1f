#pragma once

#include "framework/notifications/NotificationScheduling.h"

namespace Tarnwick::Framework {

// Schedules local notifications and takes them back. A notification is known by its Id: cancel
// needs only the Id.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Schedule(const NotificationScheduling& notificationScheduling) = 0;
    virtual void Cancel(const NotificationScheduling& notificationScheduling) = 0;

protected:
    INotificationService() = default;
    INotificationService(const INotificationService&) = default;
    INotificationService& operator=(const INotificationService&) = default;
};

} // namespace Tarnwick::Framework
