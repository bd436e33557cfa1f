#pragma once

#include "engine/core/Ref.h"
#include "framework/commands/CommandWithTSO.h"
#include "game/match/MatchEventData.h"
#include "game/turn/MatchEvaluation.h"
#include "game/turn/MatchEvaluationEventField.h"
#include "game/turn/MatchServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class GoalEvaluableCollection;
class Level;

// Turns one match stage into goal progress: evaluates every goal of the level in play against
// what the stage removed, from the last goal to the first, and raises `_matchEvaluationEvent`
// with the results of the goals whose progress changed, in that order. The evaluation is raised
// even when no goal changed (then empty).
//
// Without `_matchRepository` it throws std::logic_error; with no level in play, or given a match
// that carries no collection, it logs an error naming this command and does nothing.
class EvaluateMatchSequenceCommandSO final : public Framework::CommandSO<MatchEventData> {
public:
    void Execute(MatchEventData data) override;

    // Registers "EvaluateMatchSequenceCommandSO" with "_matchRepository" and
    // "_matchEvaluationEvent" (the match types must be registered first).
    static void Register(Engine::TypeRegistry& registry);

private:
    // The per-goal results go through an array rented from the shared pool and returned at once.
    static MatchEvaluation Evaluate(Level& level, const GoalEvaluableCollection& sequence);

    Engine::Ref<MatchServiceSO> _matchRepository;
    MatchEvaluationEventField _matchEvaluationEvent;
};

} // namespace Tarnwick::Game
