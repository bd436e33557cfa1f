/*
 * Holds outcomes back with a sweep counter and two flags that stay set once raised. The three
 * outcomes go through End, which lets the first one pass.
 */
#include "game/gameplay/LevelOutcomeGate.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void LevelOutcomeGate::MatchStarted()
{
    ++_runningSweeps;
}

void LevelOutcomeGate::MatchEnded()
{
    // An end without a start is ignored; a negative count would block the comparisons with zero.
    if (_runningSweeps > 0) {
        --_runningSweeps;
    }
}

void LevelOutcomeGate::TurnClosed()
{
    // MatchEnded must come before this call: with the count still at 1, nothing is raised. With
    // two sweeps running, closing the first turn leaves the decision to the second.
    if (_noTileFits && _runningSweeps == 0) {
        End(_onNoMoreMovements);
    }
}

void LevelOutcomeGate::Completed()
{
    End(_onLevelCompleted);
}

void LevelOutcomeGate::OutOfMoves()
{
    // A refused call is not remembered, unlike NoMoreMovements, so it has to be made again.
    if (_runningSweeps == 0) {
        End(_onOutOfMoves);
    }
}

void LevelOutcomeGate::NoMoreMovements()
{
    _noTileFits = true;
    TurnClosed();
}

void LevelOutcomeGate::End(Framework::EventField& outcome)
{
    if (_ended) {
        return;
    }
    // Set first, so that a listener that reports another outcome is not heard.
    _ended = true;
    outcome.Invoke();
}

void LevelOutcomeGate::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelOutcomeGate, Engine::Component>("LevelOutcomeGate")
        .Field("_onLevelCompleted", &LevelOutcomeGate::_onLevelCompleted)
        .Field("_onOutOfMoves", &LevelOutcomeGate::_onOutOfMoves)
        .Field("_onNoMoreMovements", &LevelOutcomeGate::_onNoMoreMovements)
        .Method("MatchStarted", &LevelOutcomeGate::MatchStarted)
        .Method("MatchEnded", &LevelOutcomeGate::MatchEnded)
        .Method("TurnClosed", &LevelOutcomeGate::TurnClosed)
        .Method("Completed", &LevelOutcomeGate::Completed)
        .Method("OutOfMoves", &LevelOutcomeGate::OutOfMoves)
        .Method("NoMoreMovements", &LevelOutcomeGate::NoMoreMovements);
}

} // namespace Tarnwick::Game
