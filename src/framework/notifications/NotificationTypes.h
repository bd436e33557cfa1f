#pragma once

namespace Tarnwick::Framework {

// Registers local notifications: the record, the services (the abstract base and the device
// service with its Android channel record), the notification channel and its listener (and the
// payload name "NotificationScheduling" for observers), and the notification commands, with the
// event, command, value state and translation types they build on. Safe to call more than once.
void RegisterNotificationTypes();

} // namespace Tarnwick::Framework
