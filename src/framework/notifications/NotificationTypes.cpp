/*
 * Fills the type registry for notifications in dependency order: first the engine and shared
 * framework types, then the notification record, then the service, channel, listener and commands
 * that use it. No flag guards against a second call, so a repeat runs each registration again, and
 * whatever is added here has to accept that.
 */
#include "framework/notifications/NotificationTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/collections/FloatRange.h"
#include "framework/commands/CommandTypes.h"
#include "framework/events/EventTypes.h"
#include "framework/i18n/InternationalizationTypes.h"
#include "framework/listeners/ObserverTypes.h"
#include "framework/notifications/CancelNotificationSchedulingCommandSO.h"
#include "framework/notifications/CustomNotificationSchedulingCommandSO.h"
#include "framework/notifications/DeviceNotificationServiceSO.h"
#include "framework/notifications/NotificationScheduling.h"
#include "framework/notifications/NotificationSchedulingCommandSO.h"
#include "framework/notifications/NotificationSchedulingEventListener.h"
#include "framework/notifications/NotificationSchedulingEventSO.h"
#include "framework/valuestate/ValueStateTypes.h"

namespace Tarnwick::Framework {

void RegisterNotificationTypes()
{
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    FloatRange::Register(registry);
    RegisterEventTypes(registry);
    RegisterCommandTypes();
    RegisterValueStateTypes();
    RegisterInternationalizationTypes();

    // The payload first: the commands' base is named after it.
    NotificationScheduling::Register(registry);
    // Also registers the abstract base service and the Android channel record, so neither has a
    // line of its own here.
    DeviceNotificationServiceSO::Register(registry);
    NotificationSchedulingEventSO::RegisterAs<NotificationSchedulingEventSO>(registry, "NotificationSchedulingEventSO");
    NotificationSchedulingEventListener::RegisterAs<NotificationSchedulingEventListener>(
        registry, "NotificationSchedulingEventListener");
    // Observers find the payload by this text, which is the same name the record itself is
    // registered under.
    ObserverTypes::Instance().Add<NotificationScheduling>("NotificationScheduling");
    // The command has a field referring to the abstract service, which the device service's
    // registration above has already added.
    NotificationSchedulingCommandSO::Register(registry);
    CustomNotificationSchedulingCommandSO::Register(registry);
    CancelNotificationSchedulingCommandSO::Register(registry);
}

} // namespace Tarnwick::Framework
