#pragma once

#include "framework/services/ServiceType.h"

namespace Tarnwick::Framework {

// The lifetime a service class declares for the ServiceContainer. It is attached to the class in
// the type registry:
//
//     registry.RegisterClass<LevelService>("LevelService")
//         .Attribute(ServiceAttribute(ServiceType::SINGLE));
class ServiceAttribute {
public:
    explicit ServiceAttribute(ServiceType type) : serviceType(type) {}

    ServiceType serviceType;
};

} // namespace Tarnwick::Framework
