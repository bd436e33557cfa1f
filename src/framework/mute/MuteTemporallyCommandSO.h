#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/events/GameEventSO.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Mutes the game for a while (for example while something else plays sound) on top of the
// player's own mute setting, which it never changes.
//
// Execute(true) records in `_temporallyMuteState` whether the temporary mute is the one that
// silences the game (true only when the player has not muted it already), then dispatches
// `_temporallyMuteEvent`. Execute(false) lifts a recorded temporary mute: it clears the state and
// dispatches `_temporallyUnmuteEvent`; with none recorded it does nothing, so a player who muted
// the game stays muted. The state is persisted, so a temporary mute still recorded when the game
// ended is lifted by the next Execute(false).
//
// Throws std::logic_error when the settings service or the state is not set; an unset channel is
// skipped (nobody listens to it).
class MuteTemporallyCommandSO final : public CommandSO<bool> {
public:
    void Execute(bool data) override;

    // Registers "MuteTemporallyCommandSO" with "_userGameSettingsService", "_temporallyMuteState",
    // "_temporallyMuteEvent" and "_temporallyUnmuteEvent".
    static void Register(Engine::TypeRegistry& registry);

private:
    static void Raise(const Engine::Ref<GameEventSO>& channel);

    Engine::Ref<UserGameSettingsServiceSO> _userGameSettingsService;
    Engine::Ref<BoolValuePersistentStateSO> _temporallyMuteState;
    Engine::Ref<GameEventSO> _temporallyMuteEvent;
    Engine::Ref<GameEventSO> _temporallyUnmuteEvent;
};

} // namespace Tarnwick::Framework
