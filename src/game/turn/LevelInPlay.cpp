/*
 * Fetches the current level from a command's match service and reports when there is none. A null
 * result has already been logged, so callers only need to test for it and return.
 */
#include "game/turn/LevelInPlay.h"

#include "engine/log/DebugLog.h"
#include "framework/progress/RequiredAsset.h"
#include "game/turn/MatchServiceSO.h"

namespace Tarnwick::Game {

std::shared_ptr<Level> LevelInPlay::Find(const Engine::Ref<MatchServiceSO>& matchRepository,
                                         const Engine::AssetObject& command)
{
    using Framework::RequiredAsset;
    const MatchServiceSO& service = RequiredAsset::Get(matchRepository, command, "_matchRepository");
    // Copying the pointer keeps the level alive for the caller even if CreateMatch replaces it
    // meanwhile.
    std::shared_ptr<Level> level = service.GetCurrentMatch();
    if (level == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(command) + " ran with no level in play: " +
                                   RequiredAsset::Describe(service) +
                                   " has created none (CreateMatch), so the command does nothing");
    }
    return level;
}

} // namespace Tarnwick::Game
