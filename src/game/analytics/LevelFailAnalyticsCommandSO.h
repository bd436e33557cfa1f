#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/progress/LevelServiceSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Reports why a level was lost: a custom event named `_eventName` ("fail_custom") with exactly two
// parameters, the current level under "level" and the payload under "fail_cause". The scene
// connects it to the level's failure outcomes with a cause text of its choosing. Throws
// std::logic_error when the level or the analytics service is not set.
class LevelFailAnalyticsCommandSO final : public Framework::CommandSO<std::string> {
public:
    static constexpr const char* LEVEL = "level";
    static constexpr const char* FAIL_CAUSE = "fail_cause";

    void Execute(std::string cause) override;

    // Registers "LevelFailAnalyticsCommandSO" with its three fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string _eventName = "fail_custom";
    Engine::Ref<Framework::AnalyticsServiceSO> _analyticsService;
    Engine::Ref<Framework::LevelServiceSO> _levelService;
};

} // namespace Tarnwick::Game
