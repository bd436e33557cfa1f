#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandSO.h"
#include "framework/progress/LevelServiceSO.h"
#include "game/levelsource/LevelLoadedBindingEvent.h"
#include "game/levelsource/LevelLoaderServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Loads the source of the current level and invokes _onLevelLoadedEvent with it. Throws
// std::logic_error when a service is not set or the loader has no source for the level, and
// std::runtime_error when its list leads back to it more than CommandDepthGuard::MaxDepth deep.
class LoadLevelCommandSO final : public Framework::CommandSO<> {
public:
    void Execute() override;

    LevelLoadedBindingEvent& OnLevelLoadedEvent() { return _onLevelLoadedEvent; }

    // Registers "LoadLevelCommandSO" with its fields "_levelLoaderService", "_levelService" and
    // "_onLevelLoadedEvent" (CommandSO first).
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<LevelLoaderServiceSO> _levelLoaderService;
    Engine::Ref<Framework::LevelServiceSO> _levelService;
    LevelLoadedBindingEvent _onLevelLoadedEvent;
    int _depth = 0;
};

} // namespace Tarnwick::Game
