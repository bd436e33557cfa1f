/*
 * Forwards remote configuration calls from a content asset to the back-end currently chosen for
 * it. The four typed look-ups share one template, Look, so they treat a missing back-end alike.
 * The back-end is fetched anew on each call, so one installed later through SetBackend serves the
 * next call.
 */
#include "framework/remoteconfig/RemoteConfigsServiceSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/remoteconfig/FakeRemoteConfigService.h"

namespace Tarnwick::Framework {

template <class T>
bool RemoteConfigsServiceSO::Look(const std::string& key, T& value)
{
    if (IRemoteConfigService* backend = _remoteConfigService.Get()) {
        return backend->TryGetValue(key, value);
    }
    // Overwrites what the caller passed in: an int holding 5 before the call comes back as 0.
    value = T{};
    return false;
}

void RemoteConfigsServiceSO::Initialize()
{
    if (IRemoteConfigService* backend = _remoteConfigService.Get()) {
        backend->Initialize();
    }
}

bool RemoteConfigsServiceSO::IsReady()
{
    IRemoteConfigService* backend = _remoteConfigService.Get();
    // The null test must come first, as the short-circuit keeps IsReady from being called without
    // a back-end.
    return backend != nullptr && backend->IsReady();
}

bool RemoteConfigsServiceSO::TryGetValue(const std::string& key, std::string& value)
{
    return Look(key, value);
}

bool RemoteConfigsServiceSO::TryGetValue(const std::string& key, int& value)
{
    return Look(key, value);
}

bool RemoteConfigsServiceSO::TryGetValue(const std::string& key, bool& value)
{
    return Look(key, value);
}

bool RemoteConfigsServiceSO::TryGetValue(const std::string& key, float& value)
{
    return Look(key, value);
}

void RemoteConfigsServiceSO::Register(Engine::TypeRegistry& registry)
{
    BackendChoice<IRemoteConfigService>::Register<FakeRemoteConfigService>("FakeRemoteConfigService");
    registry.RegisterObject<RemoteConfigsServiceSO, Engine::AssetObject>("RemoteConfigsServiceSO")
        .Field("_remoteConfigService", &RemoteConfigsServiceSO::_remoteConfigService)
        .Field("_isReady", &RemoteConfigsServiceSO::_isReady)
        .Method("Initialize", &RemoteConfigsServiceSO::Initialize)
        .Method("IsReady", &RemoteConfigsServiceSO::IsReady);
}

} // namespace Tarnwick::Framework
