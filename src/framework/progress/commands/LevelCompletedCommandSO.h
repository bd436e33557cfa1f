#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "framework/commands/CommandSO.h"
#include "framework/progress/LevelProgressionBindingEvent.h"
#include "framework/progress/LevelServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Completes the current level: reports its completion to analytics (stage 0), stores the next
// level number, then invokes `_onCompleteLevel` with the progression made (both kinds None, the
// new and the old level, the stage before and after, which this command never changes). The level
// number stops at the highest one a 32-bit integer holds.
//
// Throws std::logic_error, before anything is reported or stored, when a service is not set. An
// exception from an entry of `_onCompleteLevel` reaches whoever ran the command; the level has
// been advanced by then.
class LevelCompletedCommandSO final : public CommandSO<> {
public:
    void Execute() override;

    // Registers "LevelCompletedCommandSO" with "_levelService", "_analyticsService" and
    // "_onCompleteLevel".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<LevelServiceSO> _levelService;
    Engine::Ref<AnalyticsServiceSO> _analyticsService;
    LevelProgressionBindingEvent _onCompleteLevel;
};

} // namespace Tarnwick::Framework
