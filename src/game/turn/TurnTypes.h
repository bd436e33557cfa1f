#pragma once

namespace Tarnwick::Game {

// Registers the turn types: the service "MatchServiceSO", the evaluation event family (the payload
// record "MatchEvaluationEventData", the channel "MatchEvaluationEventSO" and the event field
// "MatchEvaluationEventField") and the commands "EvaluateMatchSequenceCommandSO",
// "UseMovementCommandSO" and "ProcessesMovementCommandSO". The framework's types must be
// registered first; the match types, whose payload the evaluation command takes, are registered
// here when they are not yet, so that its base is named after that payload. Safe to call more than
// once.
void RegisterTurnTypes();

} // namespace Tarnwick::Game
