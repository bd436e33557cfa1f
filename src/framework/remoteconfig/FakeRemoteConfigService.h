#pragma once

#include "framework/remoteconfig/IRemoteConfigService.h"

namespace Tarnwick::Framework {

// The remote configuration back-end of the desktop, browser and headless builds: there is no
// remote configuration service to fetch from, so it never becomes ready and every look-up
// answers false with the empty value.
class FakeRemoteConfigService final : public IRemoteConfigService {
public:
    void Initialize() override {}
    bool IsReady() override { return false; }
    bool TryGetValue(const std::string& key, std::string& value) override;
    bool TryGetValue(const std::string& key, int& value) override;
    bool TryGetValue(const std::string& key, bool& value) override;
    bool TryGetValue(const std::string& key, float& value) override;
};

} // namespace Tarnwick::Framework
