/*
 * Switches a temporary mute on and off through a stored flag and two channels. The flag written by
 * Execute(true) decides whether a later Execute(false) has anything to lift.
 */
#include "framework/mute/MuteTemporallyCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void MuteTemporallyCommandSO::Raise(const Engine::Ref<GameEventSO>& channel)
{
    if (GameEventSO* event = channel.Get()) {
        event->Dispatch();
    }
}

void MuteTemporallyCommandSO::Execute(bool data)
{
    BoolValuePersistentStateSO& temporallyMuted = RequiredAsset::Get(_temporallyMuteState, *this, "_temporallyMuteState");
    if (data) {
        UserGameSettingsServiceSO& settings = RequiredAsset::Get(_userGameSettingsService, *this,
                                                                 "_userGameSettingsService");
        // If the player has already muted the game, this stores false, yet the mute event is still
        // raised. The flag is written before the event, so listeners that read it see the new
        // value.
        temporallyMuted.SetValue(!settings.IsMute());
        Raise(_temporallyMuteEvent);
        return;
    }
    // Clearing the flag makes a second Execute(false) in a row do nothing.
    if (temporallyMuted.GetValue()) {
        temporallyMuted.SetValue(false);
        Raise(_temporallyUnmuteEvent);
    }
}

void MuteTemporallyCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<bool>::RegisterAs<MuteTemporallyCommandSO>(registry, "MuteTemporallyCommandSO")
        .Field("_userGameSettingsService", &MuteTemporallyCommandSO::_userGameSettingsService)
        .Field("_temporallyMuteState", &MuteTemporallyCommandSO::_temporallyMuteState)
        .Field("_temporallyMuteEvent", &MuteTemporallyCommandSO::_temporallyMuteEvent)
        .Field("_temporallyUnmuteEvent", &MuteTemporallyCommandSO::_temporallyUnmuteEvent);
}

} // namespace Tarnwick::Framework
