#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "framework/services/IService.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The player's settings that outlive a run: whether the sound is muted and whether haptics are on.
// Each is a persisted bool state set in the asset editor, so a read gives the stored value (the
// state's _initialValue when nothing is stored) and a write is stored at once under the state's
// name. A flag whose state is not set throws std::logic_error naming this asset and the field.
class UserGameSettingsServiceSO final : public Engine::AssetObject, public IService {
public:
    bool IsMute();
    void SetIsMute(bool muted);
    bool IsHapticsActive();
    void SetIsHapticsActive(bool active);
    // Deletes both stored flags, so that each reads its state's default again (as on a first run).
    void ForgetStates();

    // Registers "UserGameSettingsServiceSO" with "_muteState", "_hapticsState" and the five
    // methods above.
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<BoolValuePersistentStateSO> _muteState;
    Engine::Ref<BoolValuePersistentStateSO> _hapticsState;
};

} // namespace Tarnwick::Framework
