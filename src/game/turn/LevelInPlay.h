#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace Tarnwick::Engine {
class AssetObject;
}

namespace Tarnwick::Game {

class Level;
class MatchServiceSO;

// How the turn commands reach the level in play through their match service.
class LevelInPlay {
public:
    // The service's current level. A command without a service throws std::logic_error naming the
    // command and the field, as every command does for a missing reference. A service without a
    // level (the level-creation command has not run) is a configuration fault as well: it is
    // logged as an error naming the command and the service, and the command gets none and does
    // nothing, so the rest of the dispatch still runs.
    static std::shared_ptr<Level> Find(const Engine::Ref<MatchServiceSO>& matchRepository,
                                       const Engine::AssetObject& command);
};

} // namespace Tarnwick::Game
