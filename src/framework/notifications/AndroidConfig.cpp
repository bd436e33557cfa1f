/*
 * Describes the struct to the type registry as a record, under a dotted name that differs from its
 * C++ name, so content must use the dotted form.
 */
#include "framework/notifications/AndroidConfig.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void AndroidConfig::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<AndroidConfig>("DeviceNotificationServiceSO.AndroidConfig")
        .Field("ChannelId", &AndroidConfig::ChannelId)
        .Field("ChannelName", &AndroidConfig::ChannelName)
        .Field("Description", &AndroidConfig::Description);
}

} // namespace Tarnwick::Framework
