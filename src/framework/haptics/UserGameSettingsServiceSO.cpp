/*
 * Gives the mute and haptics flags a typed front over two persisted bool states. Nothing is cached
 * here: each getter and setter looks up its state through RequiredAsset and goes straight to it,
 * so other holders of the same state asset work on the same value.
 */
#include "framework/haptics/UserGameSettingsServiceSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

bool UserGameSettingsServiceSO::IsMute()
{
    return RequiredAsset::Get(_muteState, *this, "_muteState").GetValue();
}

void UserGameSettingsServiceSO::SetIsMute(bool muted)
{
    RequiredAsset::Get(_muteState, *this, "_muteState").SetValue(muted);
}

bool UserGameSettingsServiceSO::IsHapticsActive()
{
    return RequiredAsset::Get(_hapticsState, *this, "_hapticsState").GetValue();
}

void UserGameSettingsServiceSO::SetIsHapticsActive(bool active)
{
    RequiredAsset::Get(_hapticsState, *this, "_hapticsState").SetValue(active);
}

void UserGameSettingsServiceSO::ForgetStates()
{
    // The states are forgotten one after the other. If _muteState is not set, the exception leaves
    // the stored haptics flag in place; if only _hapticsState is missing, the mute flag has
    // already been forgotten.
    RequiredAsset::Get(_muteState, *this, "_muteState").Forget();
    RequiredAsset::Get(_hapticsState, *this, "_hapticsState").Forget();
}

void UserGameSettingsServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<UserGameSettingsServiceSO, Engine::AssetObject>("UserGameSettingsServiceSO")
        .Field("_muteState", &UserGameSettingsServiceSO::_muteState)
        .Field("_hapticsState", &UserGameSettingsServiceSO::_hapticsState)
        .Method("IsMute", &UserGameSettingsServiceSO::IsMute)
        .Method("SetIsMute", &UserGameSettingsServiceSO::SetIsMute)
        .Method("IsHapticsActive", &UserGameSettingsServiceSO::IsHapticsActive)
        .Method("SetIsHapticsActive", &UserGameSettingsServiceSO::SetIsHapticsActive)
        .Method("ForgetStates", &UserGameSettingsServiceSO::ForgetStates);
}

} // namespace Tarnwick::Framework
