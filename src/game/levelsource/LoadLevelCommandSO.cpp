/*
 * Turns the current level number into a level source and announces it: the level service gives the
 * number, the loader finds the source and the event carries it to its listeners. Both services are
 * resolved before the load, so a missing one throws before anything is announced.
 */
#include "game/levelsource/LoadLevelCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/commands/CommandDepthGuard.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Game {

void LoadLevelCommandSO::Execute()
{
    // The guard lives until Execute ends, so it still covers the listeners that Invoke runs.
    const Framework::CommandDepthGuard guard(_depth, *this);
    const LevelLoaderServiceSO& loader = Framework::RequiredAsset::Get(_levelLoaderService, *this, "_levelLoaderService");
    const Framework::LevelServiceSO& levels = Framework::RequiredAsset::Get(_levelService, *this, "_levelService");
    _onLevelLoadedEvent.Invoke(loader.Load(levels.CurrentLevel()));
}

void LoadLevelCommandSO::Register(Engine::TypeRegistry& registry)
{
    Framework::CommandSO<>::Register(registry);
    registry.RegisterObject<LoadLevelCommandSO, Framework::CommandSO<>>("LoadLevelCommandSO")
        .Field("_levelLoaderService", &LoadLevelCommandSO::_levelLoaderService)
        .Field("_levelService", &LoadLevelCommandSO::_levelService)
        .Field("_onLevelLoadedEvent", &LoadLevelCommandSO::_onLevelLoadedEvent);
}

} // namespace Tarnwick::Game
