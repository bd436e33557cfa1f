/*
 * Adds the level sources, the loader, the level commands and the level-created and level-loaded
 * events to the shared type registry. RegisterLevelSourceTypes fetches that registry and passes it
 * to two local helpers, the sources first and the events second. Some types keep their names and
 * fields in their own Register function, while others get their registered name here.
 */
#include "game/levelsource/LevelSourceTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/levelsource/BoardPrototypeSO.h"
#include "game/levelsource/CreateLevelCommandSO.h"
#include "game/levelsource/HandMadeLevelPrototypeSO.h"
#include "game/levelsource/LevelCreatedEventData.h"
#include "game/levelsource/LevelCreatedEventField.h"
#include "game/levelsource/LevelCreatedEventListener.h"
#include "game/levelsource/LevelCreatedEventSO.h"
#include "game/levelsource/LevelLoadedEventListener.h"
#include "game/levelsource/LevelLoadedEventSO.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/levelsource/LoadLevelCommandSO.h"
#include "game/levelsource/LoopLevelPrototypeSO.h"

namespace Tarnwick::Game {

namespace {

void RegisterSources(Engine::TypeRegistry& registry)
{
    BoardPrototypeSO::Register(registry);
    HandMadeLevelPrototypeSO::Register(registry);
    LoopLevelPrototypeSO::Register(registry);
    LevelLoaderServiceSO::Register(registry);
    LoadLevelCommandSO::Register(registry);
    CreateLevelCommandSO::Register(registry);
}

void RegisterEvents(Engine::TypeRegistry& registry)
{
    // The record's field is listed here, so a field added to LevelCreatedEventData needs its own
    // Field call before the registry knows it.
    registry.RegisterRecord<LevelCreatedEventData>("LevelCreatedEventData").Field("Level", &LevelCreatedEventData::Level);
    // RegisterAs takes the class as a template argument and its name as text, so the compiler does
    // not check that the two match.
    LevelCreatedEventSO::RegisterAs<LevelCreatedEventSO>(registry, "LevelCreatedEventSO");
    LevelCreatedEventField::RegisterAs<LevelCreatedEventField>(registry, "LevelCreatedEventField");
    LevelCreatedEventListener::RegisterAs<LevelCreatedEventListener>(registry, "LevelCreatedEventListener");
    LevelLoadedEventSO::Register(registry);
    LevelLoadedEventListener::RegisterAs<LevelLoadedEventListener>(registry, "LevelLoadedEventListener");
}

} // namespace

void RegisterLevelSourceTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterSources(registry);
    RegisterEvents(registry);
}

} // namespace Tarnwick::Game
