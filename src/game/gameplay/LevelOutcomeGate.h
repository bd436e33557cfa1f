#pragma once

#include "engine/scene/Component.h"
#include "framework/events/EventField.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Lets a level end once, with the outcome that holds when its turns have played out. The turn
// commands decide each turn on their own, and two of their answers can come too early: a drop
// that leaves no tile fitting is announced at the drop, before the match the same drop made has
// been swept and counted (that match may complete the level), and a drop made while an earlier
// match is still being swept can run out of moves before that sweep has counted its goals.
//
// So the scene tells the gate when a match's sweep begins and ends, and passes the outcomes
// through it:
//   - Completed raises _onLevelCompleted, unless the level has ended already;
//   - OutOfMoves raises _onOutOfMoves, unless the level has ended or a sweep is still running
//     (the sweep's end runs the outcome command again, which then answers for both);
//   - NoMoreMovements remembers that no tile fits; it raises _onNoMoreMovements at once when no
//     sweep is running, otherwise when the last running sweep has ended and its turn was closed
//     (TurnClosed) without completing the level.
// After the first outcome raised, the gate raises nothing more.
class LevelOutcomeGate final : public Engine::Component {
public:
    void MatchStarted();
    void MatchEnded();
    void TurnClosed();
    void Completed();
    void OutOfMoves();
    void NoMoreMovements();

    bool HasEnded() const { return _ended; }
    int RunningSweeps() const { return _runningSweeps; }

    Framework::EventField& GetOnLevelCompleted() { return _onLevelCompleted; }
    Framework::EventField& GetOnOutOfMoves() { return _onOutOfMoves; }
    Framework::EventField& GetOnNoMoreMovements() { return _onNoMoreMovements; }

    // Registers "LevelOutcomeGate" with its three event fields and its six methods.
    static void Register(Engine::TypeRegistry& registry);

private:
    // Ends the level with `outcome` unless it has ended already.
    void End(Framework::EventField& outcome);

    Framework::EventField _onLevelCompleted;
    Framework::EventField _onOutOfMoves;
    Framework::EventField _onNoMoreMovements;
    // Run-time state, never serialised.
    int _runningSweeps = 0;
    bool _noTileFits = false;
    bool _ended = false;
};

} // namespace Tarnwick::Game
