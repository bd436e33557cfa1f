#include "game/turn/TurnTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/match/MatchTypes.h"
#include "game/turn/EvaluateMatchSequenceCommandSO.h"
#include "game/turn/MatchEvaluationEventData.h"
#include "game/turn/MatchEvaluationEventField.h"
#include "game/turn/MatchEvaluationEventListener.h"
#include "game/turn/MatchEvaluationEventSO.h"
#include "game/turn/MatchServiceSO.h"
#include "game/turn/ProcessesMovementCommandSO.h"
#include "game/turn/UseMovementCommandSO.h"

namespace Tarnwick::Game {

void RegisterTurnTypes()
{
    RegisterMatchTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    MatchServiceSO::Register(registry);
    // An evaluation exists at run time only: the record is registered so that methods bound in
    // content can take it, and has no serialised fields.
    registry.RegisterRecord<MatchEvaluationEventData>("MatchEvaluationEventData");
    MatchEvaluationEventSO::RegisterAs<MatchEvaluationEventSO>(registry, "MatchEvaluationEventSO");
    MatchEvaluationEventField::RegisterAs<MatchEvaluationEventField>(registry, "MatchEvaluationEventField");
    MatchEvaluationEventListener::RegisterAs<MatchEvaluationEventListener>(registry, "MatchEvaluationEventListener");
    EvaluateMatchSequenceCommandSO::Register(registry);
    UseMovementCommandSO::Register(registry);
    ProcessesMovementCommandSO::Register(registry);
}

} // namespace Tarnwick::Game
