#pragma once

#include "engine/core/Ref.h"
#include "framework/events/EventWithTDataSO.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/LevelLoadedBindingEvent.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A channel carrying the source of the level just loaded. Content raises it with the payload
// through its method "DispatchData" (a level-loading command's list does), and scene components
// hear it through a LevelLoadedEventListener.
class LevelLoadedEventSO final : public Framework::EventSO<Engine::Ref<LevelPrototypeSO>, LevelLoadedBindingEvent> {
public:
    // Registers "LevelLoadedEventSO" with its field "onDispatchWithData" and the method
    // "DispatchData".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
