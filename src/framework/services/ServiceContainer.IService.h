#pragma once

#include "framework/services/ServiceContainer.h"

namespace Tarnwick::Framework {

// The mark of a service the ServiceContainer creates and holds. It declares nothing. It is the
// container's own and differs from the framework's IService, which the framework's services carry.
class ServiceContainer::IService {
public:
    virtual ~IService() = default;

protected:
    IService() = default;
    IService(const IService&) = default;
    IService& operator=(const IService&) = default;
};

} // namespace Tarnwick::Framework
