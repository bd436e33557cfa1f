// How long one endless level takes to produce, its proof by the solver included: every level
// from 21 to 200 is chosen afresh (candidates generated and searched until one is proven).
#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/GameTypes.h"
#include "game/level/LevelPrototype.h"
#include "game/levelsource/EndlessLevelPrototypeSO.h"

#include <benchmark/benchmark.h>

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
        for (auto _ : state) {
            endless->ForgetChoices();
            const Tarnwick::Game::LevelPrototype prototype = endless->GetLevelPrototype(level);
            benchmark::DoNotOptimize(prototype.movements);
            fallbacks += endless->GetCandidate(level) < 0 ? 1 : 0;
            level = level == LastChecked ? FirstEndless : level + 1;
        }
        state.counters["fallbacks"] = benchmark::Counter(fallbacks);
    }
    Tarnwick::Framework::KeyValueStores::SetCurrent(previous);
}
BENCHMARK(BM_EndlessLevel)->Iterations(LastChecked - FirstEndless + 1)->Unit(benchmark::kMillisecond);

} // namespace
