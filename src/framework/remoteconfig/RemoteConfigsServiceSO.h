#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/backends/BackendChoice.h"
#include "framework/remoteconfig/IRemoteConfigService.h"
#include "framework/services/IService.h"

#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The remote configuration service content holds. Every call goes to the back-end chosen in
// `_remoteConfigService` ({"$type": "FakeRemoteConfigService"}, see BackendChoice). Without a
// back-end it is never ready, Initialize does nothing and every look-up answers false with the
// empty value. `_isReady` is kept for content; nothing reads it.
class RemoteConfigsServiceSO final : public Engine::AssetObject, public IService, public IRemoteConfigService {
public:
    void Initialize() override;
    bool IsReady() override;
    bool TryGetValue(const std::string& key, std::string& value) override;
    bool TryGetValue(const std::string& key, int& value) override;
    bool TryGetValue(const std::string& key, bool& value) override;
    bool TryGetValue(const std::string& key, float& value) override;

    // Installs a back-end from code (a platform layer's own); nullptr removes it.
    void SetBackend(std::shared_ptr<IRemoteConfigService> backend) { _remoteConfigService.Set(std::move(backend)); }

    // Registers "RemoteConfigsServiceSO" with "_remoteConfigService" and "_isReady" and the
    // methods "Initialize" and "IsReady", and the back-end name "FakeRemoteConfigService".
    static void Register(Engine::TypeRegistry& registry);

private:
    template <class T>
    bool Look(const std::string& key, T& value);

    BackendChoice<IRemoteConfigService> _remoteConfigService;
    bool _isReady = true;
};

} // namespace Tarnwick::Framework
