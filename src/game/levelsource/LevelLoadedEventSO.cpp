/*
 * Registers the level-loaded channel with a dispatch method that content can call by name.
 */
#include "game/levelsource/LevelLoadedEventSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void LevelLoadedEventSO::Register(Engine::TypeRegistry& registry)
{
    using Payload = Engine::Ref<LevelPrototypeSO>;
    // The cast picks the Dispatch overload that takes the payload.
    RegisterAs<LevelLoadedEventSO>(registry, "LevelLoadedEventSO")
        .Method("DispatchData", static_cast<void (LevelLoadedEventSO::*)(Payload)>(&LevelLoadedEventSO::Dispatch));
}

} // namespace Tarnwick::Game
