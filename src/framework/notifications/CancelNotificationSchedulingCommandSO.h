#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/notifications/MobileNotificationServiceSO.h"
#include "framework/notifications/NotificationScheduling.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Cancels, on `_mobileNotificationService`, the notification with the Id of the record it is
// given; the service receives a record holding that Id and nothing else. Throws
// std::logic_error when the service is not set.
class CancelNotificationSchedulingCommandSO final : public CommandSO<NotificationScheduling> {
public:
    void Execute(NotificationScheduling data) override;

    // Registers "CancelNotificationSchedulingCommandSO" with "_mobileNotificationService".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<MobileNotificationServiceSO> _mobileNotificationService;
};

} // namespace Tarnwick::Framework
