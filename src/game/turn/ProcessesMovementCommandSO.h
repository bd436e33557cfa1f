#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandSO.h"
#include "framework/events/EventField.h"
#include "framework/events/IntEventField.h"
#include "game/turn/MatchServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Decides the outcome of a placement once it has been fully processed:
//   1. the level in play passes its completion test and was first seen complete in this frame
//      (its CompleteFrame is the running application's frame count): raises `_levelCompleted`;
//   2. otherwise, with no moves left (0 or fewer): raises `_noMoveMovements`;
//   3. otherwise nothing: play goes on.
// So level completed is raised only in the frame completion is first seen, however often the
// command runs in it; in a later frame the command falls through to the moves test.
// `_movementUsedEvent` is part of the command's content and is not raised by it.
//
// Without `_matchRepository` it throws std::logic_error; with no level in play it logs an error
// naming this command and does nothing. Reading the frame needs a running application
// (Engine::Time::Current, std::logic_error otherwise).
class ProcessesMovementCommandSO final : public Framework::CommandSO<> {
public:
    void Execute() override;

    // Registers "ProcessesMovementCommandSO" with "_matchRepository", "_movementUsedEvent",
    // "_levelCompleted" and "_noMoveMovements".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<MatchServiceSO> _matchRepository;
    Framework::IntEventField _movementUsedEvent;
    Framework::EventField _levelCompleted;
    Framework::EventField _noMoveMovements;
};

} // namespace Tarnwick::Game
