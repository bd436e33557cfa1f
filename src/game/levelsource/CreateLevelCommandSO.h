#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandSO.h"
#include "framework/progress/LevelServiceSO.h"
#include "game/levelsource/LevelCreatedEventField.h"
#include "game/levelsource/LevelLoaderServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class MatchServiceSO;

// Creates the level in play for the current level number: a new Level in the match service with
// the source's moves and one new goal per goal set, then raises _levelCreatedEvent with the
// source. Throws std::logic_error when a service is not set or the loader has no source for the
// level, and std::runtime_error when its event leads back to it more than CommandDepthGuard's
// limit deep.
class CreateLevelCommandSO final : public Framework::CommandSO<> {
public:
    void Execute() override;

    LevelCreatedEventField& LevelCreatedEvent() { return _levelCreatedEvent; }

    // Registers "CreateLevelCommandSO" with its fields "_levelService", "_levelLoader",
    // "_matchRepository" and "_levelCreatedEvent" (CommandSO first).
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Framework::LevelServiceSO> _levelService;
    Engine::Ref<LevelLoaderServiceSO> _levelLoader;
    Engine::Ref<MatchServiceSO> _matchRepository;
    LevelCreatedEventField _levelCreatedEvent;
    int _depth = 0;
};

} // namespace Tarnwick::Game
