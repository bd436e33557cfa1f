// How soon the first hint of a level is known once it starts: the hint's search from the start
// state of every hand-made level and of the endless levels 21 to 200, in the scene's slices
// (HintController: SlicePlan). Per level it counts the states looked at, the frames they take at
// 60 Hz and the time; the counters give the slowest level of the sweep, the longest slice of one
// frame, and how many levels would keep the player waiting past HintLatencyBudgetMs.
#include "game/GameTypes.h"
#include "game/gameplay/HintController.h"
#include "game/solver/HintSearch.h"
#include "game/solver/LevelSolveReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Tarnwick::Game::HintController;
using Tarnwick::Game::HintSearch;
using Tarnwick::Game::SolverLevel;
using HintClock = std::chrono::steady_clock;

constexpr int FirstHintLevel = 1;
constexpr int LastHintLevel = 200;
// How long a hint may take to appear.
constexpr double HintLatencyBudgetMs = 200.0;
constexpr double FrameMs = 1000.0 / 60.0;

double MillisecondsSince(HintClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(HintClock::now() - start).count();
}

// The solver's model of every level swept, built once (the endless ones are proven on the way).
const std::vector<SolverLevel>& HintModels()
{
    static const std::vector<SolverLevel> models = [] {
        Tarnwick::Game::RegisterGameTypes();
        std::vector<SolverLevel> built;
        for (int level = FirstHintLevel; level <= LastHintLevel; ++level) {
            built.push_back(Tarnwick::Game::LevelSolveReport::Model(TARNWICK_CONTENT_DIR, "", level));
        }
        return built;
    }();
    return models;
}

struct FirstHint {
    std::int64_t states = 0;
    int frames = 0;
    // Until the answer, counting each frame's slice as its own time and every frame before the
    // last as a whole frame (the game draws meanwhile).
    double latencyMs = 0.0;
    double longestSliceMs = 0.0;
    bool found = false;
};

FirstHint SearchFirstHint(const SolverLevel& level)
{
    const HintController::SlicePlan plan;
    HintSearch search(level, level.InitialState(), plan.maxStates);
    FirstHint hint;
    while (search.GetStatus() == HintSearch::Status::Searching) {
        const HintClock::time_point start = HintClock::now();
        HintController::StepSlice(search, plan);
        const double slice = MillisecondsSince(start);
        hint.longestSliceMs = std::max(hint.longestSliceMs, slice);
        ++hint.frames;
        hint.latencyMs = (hint.frames - 1) * std::max(FrameMs, hint.longestSliceMs) + slice;
    }
    hint.states = search.States();
    hint.found = search.GetStatus() == HintSearch::Status::Found;
    return hint;
}

void BM_FirstHint(benchmark::State& state)
{
    const std::vector<SolverLevel>& models = HintModels();
    FirstHint worst;
    int worstLevel = 0;
    int late = 0;
    int unanswered = 0;
    double longestSlice = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        for (std::size_t index = 0; index < models.size(); ++index) {
            const FirstHint hint = SearchFirstHint(models[index]);
            benchmark::DoNotOptimize(hint.states);
            total += hint.latencyMs;
            longestSlice = std::max(longestSlice, hint.longestSliceMs);
            late += hint.latencyMs > HintLatencyBudgetMs ? 1 : 0;
            unanswered += hint.found ? 0 : 1;
            if (hint.latencyMs > worst.latencyMs) {
                worst = hint;
                worstLevel = FirstHintLevel + static_cast<int>(index);
            }
        }
    }
    const double sweeps = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["levels"] = benchmark::Counter(static_cast<double>(models.size()));
    state.counters["mean_ms"] = benchmark::Counter(total / (sweeps * static_cast<double>(models.size())));
    state.counters["worst_ms"] = benchmark::Counter(worst.latencyMs);
    state.counters["worst_level"] = benchmark::Counter(worstLevel);
    state.counters["worst_states"] = benchmark::Counter(static_cast<double>(worst.states));
    state.counters["worst_frames"] = benchmark::Counter(worst.frames);
    state.counters["slice_max_ms"] = benchmark::Counter(longestSlice);
    state.counters["late"] = benchmark::Counter(late / sweeps);
    state.counters["unanswered"] = benchmark::Counter(unanswered / sweeps);
}
BENCHMARK(BM_FirstHint)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
