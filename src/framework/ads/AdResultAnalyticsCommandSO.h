#pragma once

#include "engine/core/Ref.h"
#include "framework/ads/AdsResult.h"
#include "framework/analytics/AbstractAnalyticsServiceSO.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/progress/LevelServiceSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Reports ad answers of one status (`_statusFilter`) as the custom event `_eventName`
// ("adRequest") with "location" (the answer's placement) and "level" (the current level, -1
// without `_levelService`). Answers of other statuses, and every answer while no analytics
// service is set, report nothing.
class AdResultAnalyticsCommandSO final : public CommandSO<AdsResult> {
public:
    void Execute(AdsResult result) override;

    // Registers "AdResultAnalyticsCommandSO" with "_eventName", "_statusFilter", "_levelService"
    // and "_analyticsService".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string _eventName = "adRequest";
    AdsResultStatus _statusFilter = AdsResultStatus::Open;
    Engine::Ref<LevelServiceSO> _levelService;
    Engine::Ref<AbstractAnalyticsServiceSO> _analyticsService;
};

} // namespace Tarnwick::Framework
