#include "engine/callbacks/Delegate.h"
#include "game/gameplay/LevelOutcomeGate.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// A sequence of what the scene tells the gate, one letter a call, and the outcomes it raises:
//   s match sweep started, e sweep ended, t turn closed, c completed, o out of moves,
//   n no tile fits.
struct GateCase {
    const char* name;
    const char* calls;
    std::vector<std::string> outcomes;
};

class LevelOutcomeGateTest : public ::testing::TestWithParam<GateCase> {
protected:
    std::vector<std::string> Play(const char* calls)
    {
        std::vector<std::string> outcomes;
        const auto record = [&outcomes](Framework::EventField& field, const char* name) {
            field.Subscribe(Engine::Delegate<void()>::FromCallable([&outcomes, name] { outcomes.push_back(name); }));
        };
        record(gate.GetOnLevelCompleted(), "completed");
        record(gate.GetOnOutOfMoves(), "out of moves");
        record(gate.GetOnNoMoreMovements(), "no tile fits");
        for (const char* call = calls; *call != '\0'; ++call) {
            switch (*call) {
            case 's': gate.MatchStarted(); break;
            case 'e': gate.MatchEnded(); break;
            case 't': gate.TurnClosed(); break;
            case 'c': gate.Completed(); break;
            case 'o': gate.OutOfMoves(); break;
            case 'n': gate.NoMoreMovements(); break;
            default: ADD_FAILURE() << "unknown call " << *call;
            }
        }
        return outcomes;
    }

    LevelOutcomeGate gate;
};

TEST_P(LevelOutcomeGateTest, RaisesTheOutcomeThatHoldsOnceTheTurnsHavePlayedOut)
{
    EXPECT_EQ(Play(GetParam().calls), GetParam().outcomes);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, LevelOutcomeGateTest,
    ::testing::Values(
        GateCase{"a placement without a match that completes", "tc", {"completed"}},
        GateCase{"the last move used up", "ot", {"out of moves"}},
        GateCase{"no tile fits after a placement without a match", "tn", {"no tile fits"}},
        // The drop's match may still complete the level: no tile fitting waits for its sweep.
        GateCase{"no tile fits, but the sweep of the same drop completes", "snect", {"completed"}},
        GateCase{"no tile fits and the sweep completes nothing", "snet", {"no tile fits"}},
        // A drop during a running sweep: its out-of-moves waits for the sweep's own outcome.
        GateCase{"out of moves while a sweep still counts", "soect", {"completed"}},
        GateCase{"out of moves while a sweep runs, and after it", "soeot", {"out of moves"}},
        GateCase{"two sweeps: the outcome waits for the last", "ssnetet", {"no tile fits"}},
        GateCase{"an ended level raises nothing more", "tcotn", {"completed"}},
        GateCase{"a sweep end without a start is ignored", "eeo", {"out of moves"}},
        GateCase{"nothing decided while play goes on", "stet", {}}),
    [](const ::testing::TestParamInfo<GateCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

} // namespace
} // namespace Tarnwick::Game
