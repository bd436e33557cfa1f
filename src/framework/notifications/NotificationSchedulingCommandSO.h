#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/notifications/MobileNotificationServiceSO.h"
#include "framework/notifications/NotificationScheduling.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Schedules the notification it is given on `_mobileNotificationService`, `_delaySeconds` after
// the record's own fire time (a fraction counts; a negative delay brings it forward). Throws
// std::logic_error when the service is not set, and std::out_of_range when the moved fire time
// leaves the calendar; nothing is scheduled then.
class NotificationSchedulingCommandSO final : public CommandSO<NotificationScheduling> {
public:
    void Execute(NotificationScheduling data) override;

    // Registers "NotificationSchedulingCommandSO" with "_mobileNotificationService" and
    // "_delaySeconds".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<MobileNotificationServiceSO> _mobileNotificationService;
    float _delaySeconds = 0.0f;
};

} // namespace Tarnwick::Framework
