#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "framework/commands/CommandSO.h"
#include "framework/progress/LevelServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Reports the start of the current level (stage 0) to analytics. Throws std::logic_error when a
// service is not set.
class LevelStartedCommandSO final : public CommandSO<> {
public:
    void Execute() override;

    // Registers "LevelStartedCommandSO" with its fields "_analyticsService" and "_levelService".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<AnalyticsServiceSO> _analyticsService;
    Engine::Ref<LevelServiceSO> _levelService;
};

} // namespace Tarnwick::Framework
