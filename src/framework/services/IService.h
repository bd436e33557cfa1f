#pragma once

namespace Tarnwick::Framework {

// The mark of a framework service: the level, score, currency and analytics services carry it so
// that a service container can hold them side by side. It declares nothing.
class IService {
public:
    virtual ~IService() = default;

protected:
    IService() = default;
    IService(const IService&) = default;
    IService& operator=(const IService&) = default;
};

} // namespace Tarnwick::Framework
