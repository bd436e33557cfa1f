// How long one endless level takes to produce, its proof by the solver included: every level
// from 21 to 200 is chosen afresh (candidates generated and searched until one is proven). The
// time per iteration is the mean per level; `worst_ms` and `worst_level` name the slowest.
#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/GameTypes.h"
#include "game/level/LevelPrototype.h"
#include "game/levelsource/EndlessLevelPrototypeSO.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Tarnwick::Game::EndlessLevelPrototypeSO;

constexpr int FirstEndless = 21;
constexpr int LastChecked = 200;

void BM_EndlessLevel(benchmark::State& state)
{
    Tarnwick::Game::RegisterGameTypes();
    Tarnwick::Engine::MemoryKeyValueStore store;
    Tarnwick::Engine::IKeyValueStore* previous = Tarnwick::Framework::KeyValueStores::SetCurrent(&store);
    {
        Tarnwick::Engine::AssetDatabase database(TARNWICK_CONTENT_DIR);
        const auto endless = database.Load<EndlessLevelPrototypeSO>("levels/Endless.json");
        int level = FirstEndless;
        int fallbacks = 0;
        double worstMs = 0.0;
        int worstLevel = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            endless->ForgetChoices();
            const Tarnwick::Game::LevelPrototype prototype = endless->GetLevelPrototype(level);
            benchmark::DoNotOptimize(prototype.movements);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > worstMs) {
                worstMs = ms;
                worstLevel = level;
            }
            fallbacks += endless->GetCandidate(level) < 0 ? 1 : 0;
            level = level == LastChecked ? FirstEndless : level + 1;
        }
        state.counters["fallbacks"] = benchmark::Counter(fallbacks);
        state.counters["worst_ms"] = benchmark::Counter(worstMs);
        state.counters["worst_level"] = benchmark::Counter(worstLevel);
    }
    Tarnwick::Framework::KeyValueStores::SetCurrent(previous);
}
BENCHMARK(BM_EndlessLevel)->Iterations(LastChecked - FirstEndless + 1)->Unit(benchmark::kMillisecond);

} // namespace
