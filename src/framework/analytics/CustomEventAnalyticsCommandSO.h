#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "framework/commands/CommandWithTSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Reports a custom event without parameters, named by the payload. Throws std::logic_error when
// the analytics service is not set.
class CustomEventAnalyticsCommandSO final : public CommandSO<std::string> {
public:
    void Execute(std::string eventName) override;

    // Registers "CustomEventAnalyticsCommandSO" with its field "_analyticsService".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<AnalyticsServiceSO> _analyticsService;
};

} // namespace Tarnwick::Framework
