/*
 * Ignores the key and overwrites the caller's variable before answering false, so a default stored
 * there beforehand is lost and has to be applied after the call.
 */
#include "framework/remoteconfig/FakeRemoteConfigService.h"

namespace Tarnwick::Framework {

bool FakeRemoteConfigService::TryGetValue(const std::string&, std::string& value)
{
    value.clear();
    return false;
}

bool FakeRemoteConfigService::TryGetValue(const std::string&, int& value)
{
    value = 0;
    return false;
}

bool FakeRemoteConfigService::TryGetValue(const std::string&, bool& value)
{
    value = false;
    return false;
}

bool FakeRemoteConfigService::TryGetValue(const std::string&, float& value)
{
    value = 0.0f;
    return false;
}

} // namespace Tarnwick::Framework
