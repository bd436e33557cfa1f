#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/notifications/NotificationScheduling.h"

namespace Tarnwick::Framework {

// The bindable callback list that channels carrying a notification record invoke.
class NotificationSchedulingBindingEvent final : public Engine::BindableCallbackList<NotificationScheduling> {};

} // namespace Tarnwick::Framework
