#pragma once

#include "framework/listeners/EventWithDataListener.h"
#include "framework/notifications/NotificationSchedulingBindingEvent.h"
#include "framework/notifications/NotificationSchedulingEventSO.h"

namespace Tarnwick::Framework {

// Passes a notification record dispatched on its channel on to its bindable list.
class NotificationSchedulingEventListener final
    : public EventListener<NotificationScheduling, NotificationSchedulingEventSO, NotificationSchedulingBindingEvent> {};

} // namespace Tarnwick::Framework
