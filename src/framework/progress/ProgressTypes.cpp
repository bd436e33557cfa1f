/*
 * Enters the progress types into the one shared type registry, group by group.
 * RegisterProgressTypes fetches the registry and hands it to the helpers, which run from the types
 * others build on to the types that use them: dependencies, services and records, channels,
 * commands, recipes. The helpers keep no state and return nothing, so their whole effect is on the
 * registry and on the observer type list. A new progress type has to be added to one of the
 * helpers by hand.
 */
#include "framework/progress/ProgressTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "framework/collections/FloatRange.h"
#include "framework/commands/CommandTypes.h"
#include "framework/events/EventTypes.h"
#include "framework/progress/CoinServiceSO.h"
#include "framework/progress/Currency.h"
#include "framework/progress/CurrencyOperation.h"
#include "framework/progress/CurrencyServiceSO.h"
#include "framework/listeners/ObserverTypes.h"
#include "framework/progress/ILevelEventListener.h"
#include "framework/progress/ILevelEventSO.h"
#include "framework/progress/LevelProgressionData.h"
#include "framework/progress/LevelProgressionEventListener.h"
#include "framework/progress/LevelProgressionEventSO.h"
#include "framework/progress/LevelService.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/progress/MultiplierService.h"
#include "framework/progress/MultiplierServiceSO.h"
#include "framework/progress/ScoreService.h"
#include "framework/progress/commands/AddCoinsCommandSO.h"
#include "framework/progress/commands/AddCurrencyCommand.h"
#include "framework/progress/commands/CollectCoinsCommandSO.h"
#include "framework/progress/commands/CollectLevelRewardCommandSO.h"
#include "framework/progress/commands/LevelCompletedCommandSO.h"
#include "framework/progress/commands/LevelFailCommandSO.h"
#include "framework/progress/commands/LevelStartedCommandSO.h"
#include "framework/progress/commands/SetCoinsCommandSO.h"
#include "framework/progress/recipes/LevelLoaderServiceSO.h"
#include "framework/progress/recipes/LevelMounterSO.h"
#include "framework/progress/recipes/LevelRecipeSet.h"
#include "framework/progress/recipes/LevelSlice.h"
#include "framework/progress/recipes/RandomLevelRecipe.h"
#include "framework/valuestate/ValueStateTypes.h"

namespace Tarnwick::Framework {

namespace {
// Runs before the other groups because their types derive from these or refer to them: the
// commands build on the command bases, and CollectLevelRewardCommandSO holds a reference to an
// IntValueStateSO.
void RegisterDependencies(Engine::TypeRegistry& registry)
{
    Engine::RegisterEngineTypes();
    FloatRange::Register(registry);
    RegisterEventTypes(registry);
    RegisterCommandTypes();
    RegisterValueStateTypes();
}

void RegisterServices(Engine::TypeRegistry& registry)
{
    // Registered ahead of RegisterChannels, whose progression channel, listener and observer name
    // carry this record.
    LevelProgressionData::Register(registry);
    Currency::Register(registry);
    CurrencyOperation::Register(registry);
    // The asset types ending in SO and the plain services below are unrelated classes under
    // separate names, so registering LevelServiceSO does not cover LevelService, and the same
    // holds for the multiplier pair.
    LevelServiceSO::Register(registry);
    MultiplierServiceSO::Register(registry);
    CoinServiceSO::Register(registry);
    CurrencyServiceSO::Register(registry);
    // The plain services, with the lifetimes the service container reads.
    LevelService::Register(registry);
    MultiplierService::Register(registry);
    ScoreService::Register(registry);
}

void RegisterChannels(Engine::TypeRegistry& registry)
{
    ILevelEventSO::RegisterAs<ILevelEventSO>(registry, "ILevelEventSO");
    // The class body is empty: RegisterAs comes from the base template, which is why the concrete
    // type and its name are both passed in.
    LevelProgressionEventSO::RegisterAs<LevelProgressionEventSO>(registry, "LevelProgressionEventSO");
    ILevelEventListener::RegisterAs<ILevelEventListener>(registry, "ILevelEventListener");
    LevelProgressionEventListener::RegisterAs<LevelProgressionEventListener>(registry, "LevelProgressionEventListener");
    // Observers may observe these channels by naming their payloads.
    ObserverTypes::Instance().Add<Engine::Ref<ILevel>>("ILevel");
    // The progression is observed as the record itself, whereas the level above is observed
    // through a Ref although its name is plain "ILevel".
    ObserverTypes::Instance().Add<LevelProgressionData>("LevelProgressionData");
}

// The commands without a payload each register CommandSO<> before themselves, so that base is
// registered five times in this function and has to accept repeats.
void RegisterCommands(Engine::TypeRegistry& registry)
{
    AddCoinsCommandSO::Register(registry);
    SetCoinsCommandSO::Register(registry);
    CollectCoinsCommandSO::Register(registry);
    CollectLevelRewardCommandSO::Register(registry);
    AddCurrencyCommand::Register(registry);
    // The level progression commands report through the analytics service.
    AnalyticsServiceSO::Register(registry);
    // These three look up an AnalyticsServiceSO and a LevelServiceSO when they run, and both types
    // are registered by this point.
    LevelStartedCommandSO::Register(registry);
    LevelFailCommandSO::Register(registry);
    LevelCompletedCommandSO::Register(registry);
}

void RegisterRecipes(Engine::TypeRegistry& registry)
{
    LevelSlice::Register(registry);
    LevelMounterSO::Register(registry);
    RandomLevelRecipe::Register(registry);
    LevelRecipeSet::Register(registry);
    LevelLoaderServiceSO::Register(registry);
}
} // namespace

// No flag here stops a second run: a repeated call goes through every group again, so each
// registration added below must tolerate a type that is already registered.
void RegisterProgressTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterDependencies(registry);
    RegisterServices(registry);
    RegisterChannels(registry);
    RegisterCommands(registry);
    RegisterRecipes(registry);
}

} // namespace Tarnwick::Framework
