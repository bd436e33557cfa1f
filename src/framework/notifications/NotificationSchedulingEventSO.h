#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "framework/notifications/NotificationSchedulingBindingEvent.h"

namespace Tarnwick::Framework {

// A channel carrying a notification record.
class NotificationSchedulingEventSO final : public EventSO<NotificationScheduling, NotificationSchedulingBindingEvent> {};

} // namespace Tarnwick::Framework
