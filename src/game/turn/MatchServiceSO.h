#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/services/IService.h"

#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class Level;

// Holds the level in play for the turn commands: the level-creation command makes it here, the
// commands read it back. There is none before the first level is created.
class MatchServiceSO final : public Engine::AssetObject, public Framework::IService {
public:
    // A new level with that many moves and no goals, which becomes the current one. The previous
    // level is dropped (it lives on only while someone still holds it).
    std::shared_ptr<Level> CreateMatch(int movements);
    // The current level, or none before the first CreateMatch.
    const std::shared_ptr<Level>& GetCurrentMatch() const { return _currentMatch; }

    // Registers "MatchServiceSO".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::shared_ptr<Level> _currentMatch;
};

} // namespace Tarnwick::Game
