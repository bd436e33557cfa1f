#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/haptics/HapticsServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Switches the haptics service's engine on or off (HapticsServiceSO::SetActive); the player's
// persisted flag is not touched. Throws std::logic_error when the service is not set.
class SetHapticsStatusHapticsCommandSO final : public CommandSO<bool> {
public:
    void Execute(bool status) override;

    // Registers "SetHapticsStatusHapticsCommandSO" with its field "_hapticsService".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<HapticsServiceSO> _hapticsService;
};

} // namespace Tarnwick::Framework
