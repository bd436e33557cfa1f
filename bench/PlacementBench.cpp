// What the placement rules cost on boards of 5 x 5 to 100 x 100 spots: one drag step's preview
// (here one that finds the match the drop would make), the placeability test the hand runs after
// each drop, and the match search. Each reports its heap allocations per call once warm: the
// preview and the placeability test make none; a found match allocates only its collection.
#include "support/AllocationCounter.h"
#include "support/PlacementBoard.h"

#include "game/match/MatchCollection.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

namespace {

using Tarnwick::Bench::AllocationCounter;
using Tarnwick::Bench::PlacementBoard;

constexpr int WarmUpCalls = 3;

void ReportAllocations(benchmark::State& state, std::size_t allocations, std::size_t calls)
{
    state.counters["allocs_per_call"] = calls > 0 ? static_cast<double>(allocations) / static_cast<double>(calls) : 0.0;
}

void BM_DragTilePreview(benchmark::State& state)
{
    PlacementBoard placement(static_cast<int>(state.range(0)), PlacementBoard::Blocks::AlmostAMatch);
    Tarnwick::Game::TileController& tile = placement.MakeTile(1);
    tile.GetTransform().SetPosition(glm::vec3(static_cast<float>(placement.Middle()), 0.0f, 0.0f));
    for (int call = 0; call < WarmUpCalls; ++call) {
        placement.manager->DragTile(tile);
    }
    if (!tile.GetBlocks().front()->GetGlowState()) {
        state.SkipWithError("the preview found no match");
        return;
    }
    std::size_t calls = 0;
    const std::size_t before = AllocationCounter::Count();
    for (auto _ : state) {
        placement.manager->DragTile(tile);
        ++calls;
    }
    ReportAllocations(state, AllocationCounter::Count() - before, calls);
}
BENCHMARK(BM_DragTilePreview)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// A straight three on a board where no three free cells line up: all four orientations are
// searched in full and none fits.
void BM_CanDropTile(benchmark::State& state)
{
    PlacementBoard placement(static_cast<int>(state.range(0)), PlacementBoard::Blocks::EveryThird);
    Tarnwick::Game::TileController& tile = placement.MakeTile(3);
    for (int call = 0; call < WarmUpCalls; ++call) {
        benchmark::DoNotOptimize(placement.manager->CanDropTile(tile));
    }
    if (placement.manager->CanDropTile(tile)) {
        state.SkipWithError("the tile fits somewhere");
        return;
    }
    std::size_t calls = 0;
    const std::size_t before = AllocationCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(placement.manager->CanDropTile(tile));
        ++calls;
    }
    ReportAllocations(state, AllocationCounter::Count() - before, calls);
}
BENCHMARK(BM_CanDropTile)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// A full board split in two: every terminal's search walks its whole half and fails, so the
// board stays as it is between calls.
void BM_MatchSearchWithoutMatch(benchmark::State& state)
{
    PlacementBoard placement(static_cast<int>(state.range(0)), PlacementBoard::Blocks::TwoHalves);
    std::shared_ptr<Tarnwick::Game::MatchCollection> collection;
    for (int call = 0; call < WarmUpCalls; ++call) {
        benchmark::DoNotOptimize(placement.manager->Resolve(collection));
    }
    std::size_t calls = 0;
    const std::size_t before = AllocationCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(placement.manager->Resolve(collection));
        ++calls;
    }
    ReportAllocations(state, AllocationCounter::Count() - before, calls);
}
BENCHMARK(BM_MatchSearchWithoutMatch)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// Row 0 joins its two terminals: Resolve finds and removes it; the row is put back untimed.
void BM_MatchSearchAndRemoval(benchmark::State& state)
{
    PlacementBoard placement(static_cast<int>(state.range(0)), PlacementBoard::Blocks::AlmostAMatch);
    Tarnwick::Game::TileController& tile = placement.MakeTile(1);
    tile.GetTransform().SetPosition(glm::vec3(static_cast<float>(placement.Middle()), 0.0f, 0.0f));
    if (!placement.manager->TryDropTile(tile)) {
        state.SkipWithError("the tile did not complete the row");
        return;
    }
    std::shared_ptr<Tarnwick::Game::MatchCollection> collection;
    std::size_t calls = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        const bool found = placement.manager->Resolve(collection);
        allocations += AllocationCounter::Count() - before;
        ++calls;
        state.PauseTiming();
        if (!found) {
            state.SkipWithError("no match");
            break;
        }
        placement.RestoreRowZero();
        placement.board->GetLayer<Tarnwick::Game::IBlock>()->SetCellValue(placement.Middle(), 0,
                                                                       Tarnwick::Engine::Ref<Tarnwick::Game::IBlock>(tile.GetBlocks().front()));
        collection.reset();
        state.ResumeTiming();
    }
    ReportAllocations(state, allocations, calls);
}
BENCHMARK(BM_MatchSearchAndRemoval)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
