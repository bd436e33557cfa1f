#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/progress/LevelServiceSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Reports a custom event named `_eventName` with two parameters: the payload text under
// `_parameterName` ("data") and the current level under "level". An empty text reports nothing.
// Throws std::logic_error when the level or the analytics service is not set.
class CustomAnalyticsEventWithParametersCommandSO final : public CommandSO<std::string> {
public:
    void Execute(std::string data) override;

    // Registers "CustomAnalyticsEventWithParametersCommandSO" with its four fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string _eventName;
    std::string _parameterName = "data";
    Engine::Ref<LevelServiceSO> _levelServiceSO;
    Engine::Ref<AnalyticsServiceSO> _analyticsService;
};

} // namespace Tarnwick::Framework
