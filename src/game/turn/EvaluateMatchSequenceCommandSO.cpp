/*
 * Runs one match against the goals of the level in play and sends the outcome out as an event.
 * Execute finds the level, wraps the match's collection as the single entry of an evaluable
 * sequence and hands both to Evaluate, which gathers the changed results in a rented array and
 * copies them into the event's value.
 */
#include "game/turn/EvaluateMatchSequenceCommandSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/util/ArrayPool.h"
#include "framework/progress/RequiredAsset.h"
#include "game/goals/CollectionGoalEvaluable.h"
#include "game/goals/GoalEvaluableCollection.h"
#include "game/goals/Level.h"
#include "game/turn/LevelInPlay.h"

#include <memory>
#include <span>
#include <string>
#include <utility>

namespace Tarnwick::Game {

void EvaluateMatchSequenceCommandSO::Execute(MatchEventData data)
{
    const std::shared_ptr<Level> level = LevelInPlay::Find(_matchRepository, *this);
    if (level == nullptr) {
        return;
    }
    const std::shared_ptr<MatchCollection>& collection = data.Match.GetCollection();
    if (collection == nullptr) {
        Engine::DebugLog::LogError(Framework::RequiredAsset::Describe(*this) + ": match " +
                                   std::to_string(data.Match.GetId()) +
                                   " carries no match collection, so nothing is evaluated");
        return;
    }
    GoalEvaluableCollection sequence(data.Match.GetId());
    sequence.Add(std::make_shared<CollectionGoalEvaluable>(collection));
    _matchEvaluationEvent.Invoke(MatchEvaluationEventData{Evaluate(*level, sequence)});
}

MatchEvaluation EvaluateMatchSequenceCommandSO::Evaluate(Level& level, const GoalEvaluableCollection& sequence)
{
    const int goals = level.GoalsCount();
    Engine::ArrayLease<GoalEntryEvaluationResult> results =
        Engine::ArrayPool<GoalEntryEvaluationResult>::Shared().Rent(static_cast<std::size_t>(goals));
    // Counts the changed results and is also the next free slot, so they are packed at the front.
    // If goals 2 and 0 of three change, slots 0 and 1 hold them in that order and the count is 2.
    int changed = 0;
    for (int index = goals - 1; index >= 0; --index) {
        GoalEntryEvaluationResult result = level.GetGoal(index).Evaluate(sequence);
        if (result.changed) {
            results[static_cast<std::size_t>(changed++)] = std::move(result);
        }
    }
    // The constructor copies the first `changed` entries, so this must come before the array goes
    // back to the pool. Passing the count keeps slots not written here out of the evaluation.
    MatchEvaluation evaluation(std::span<const GoalEntryEvaluationResult>(results.Data(), results.Length()), changed);
    results.Return();
    return evaluation;
}

void EvaluateMatchSequenceCommandSO::Register(Engine::TypeRegistry& registry)
{
    Framework::CommandSO<MatchEventData>::RegisterAs<EvaluateMatchSequenceCommandSO>(registry,
                                                                                    "EvaluateMatchSequenceCommandSO")
        .Field("_matchRepository", &EvaluateMatchSequenceCommandSO::_matchRepository)
        .Field("_matchEvaluationEvent", &EvaluateMatchSequenceCommandSO::_matchEvaluationEvent);
}

} // namespace Tarnwick::Game
