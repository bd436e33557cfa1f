#pragma once

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The Android notification channel of the device notification service
// (DeviceNotificationServiceSO::AndroidConfig): its id, the name the player sees in the system
// settings, and its description.
struct AndroidConfig {
    std::string ChannelId;
    std::string ChannelName;
    std::string Description;

    bool operator==(const AndroidConfig&) const = default;

    // Registers the record "DeviceNotificationServiceSO.AndroidConfig" with its three fields.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
