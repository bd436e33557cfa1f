#pragma once

#include <string>

namespace Tarnwick::Framework {

// Values a remote configuration back-end fetched, looked up by key. Each look-up answers false,
// with the type's empty value (empty text, 0, false, 0.0), when the key has no value of that type
// or the back-end is not ready.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual void Initialize() = 0;
    virtual bool IsReady() = 0;
    virtual bool TryGetValue(const std::string& key, std::string& value) = 0;
    virtual bool TryGetValue(const std::string& key, int& value) = 0;
    virtual bool TryGetValue(const std::string& key, bool& value) = 0;
    virtual bool TryGetValue(const std::string& key, float& value) = 0;

protected:
    IRemoteConfigService() = default;
    IRemoteConfigService(const IRemoteConfigService&) = default;
    IRemoteConfigService& operator=(const IRemoteConfigService&) = default;
};

} // namespace Tarnwick::Framework
