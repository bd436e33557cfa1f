/*
 * Splits a level progression record into the start, complete and fail calls that concrete services
 * implement, and registers the members that content can reach by name.
 */
#include "framework/analytics/AbstractAnalyticsServiceSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

// A service gets this split by implementing the three level calls; AnalyticsServiceSO overrides it
// to pass the record on whole.
void AbstractAnalyticsServiceSO::LevelProgression(LevelProgressionData levelProgression)
{
    const int level = levelProgression.CurrenLevel;
    const int stage = levelProgression.CurrenStage;
    // There is no default branch, so a value outside the enum's named ones reports nothing, just
    // as None does.
    switch (levelProgression.LevelProgressionType) {
    case ProgressionType::Started:
        LevelStart(level, stage);
        break;
    case ProgressionType::Completed:
        LevelComplete(level, stage);
        break;
    case ProgressionType::Failed:
        LevelFail(level, stage);
        break;
    case ProgressionType::None:
        break;
    }
}

void AbstractAnalyticsServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<AbstractAnalyticsServiceSO, Engine::AssetObject>("AbstractAnalyticsServiceSO")
        .Field("_autoInitialize", &AbstractAnalyticsServiceSO::_autoInitialize)
        .Method("Initialize", &AbstractAnalyticsServiceSO::Initialize)
        .Method("IsInitialized", &AbstractAnalyticsServiceSO::IsInitialized)
        .Method("LevelProgression", &AbstractAnalyticsServiceSO::LevelProgression)
        .MethodFn<void, std::string>("CustomEvent", [](AbstractAnalyticsServiceSO& service, const std::string& eventName) {
            // CustomEvent is overloaded, so the lambda picks the form that takes only a name.
            service.CustomEvent(eventName);
        });
}

} // namespace Tarnwick::Framework
