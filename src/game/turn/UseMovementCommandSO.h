#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandSO.h"
#include "framework/events/IntEventField.h"
#include "game/turn/MatchServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Spends one move of the level in play, with no lower bound (moves may go below zero; the lowest
// 32-bit value stays as it is rather than wrapping round), and raises `_movementUsedEvent` with
// the moves now left.
//
// Without `_matchRepository` it throws std::logic_error; with no level in play it logs an error
// naming this command and does nothing.
class UseMovementCommandSO final : public Framework::CommandSO<> {
public:
    void Execute() override;

    // Registers "UseMovementCommandSO" with "_matchRepository" and "_movementUsedEvent".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<MatchServiceSO> _matchRepository;
    Framework::IntEventField _movementUsedEvent;
};

} // namespace Tarnwick::Game
