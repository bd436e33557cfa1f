#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Stores the player's haptics flag (UserGameSettingsServiceSO::SetIsHapticsActive), which the
// haptics service reads on its next gated call and applies to its engine on the next start.
// Throws std::logic_error when the settings service is not set.
class ToggleHapticsCommandSO final : public CommandSO<bool> {
public:
    void Execute(bool state) override;

    // Registers "ToggleHapticsCommandSO" with its field "_configService".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<UserGameSettingsServiceSO> _configService;
};

} // namespace Tarnwick::Framework
