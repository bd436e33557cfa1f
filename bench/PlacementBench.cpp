// What the placement rules cost on boards of 5 x 5 to 100 x 100 spots: one drag step's preview
// (here one that finds the match the drop would make), the placeability test the hand runs after
// each drop, the match search, and a drop that completes a match followed by its removal. Each
// reports its heap allocations and the bytes they ask for per call once warm: the preview and
// the placeability test make none; a found match allocates only its collection, in proportion
// to the match. "per_cell" is the time per call divided by the board's cells, which stays flat
// when a cost grows linearly with the board.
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

// Allocations and bytes counted so far.
struct Allocated {
    static Allocated Now() { return Allocated{AllocationCounter::Count(), AllocationCounter::Bytes()}; }

    Allocated operator-(const Allocated& earlier) const
    {
        return Allocated{count - earlier.count, bytes - earlier.bytes};
    }
    Allocated& operator+=(const Allocated& more)
    {
        count += more.count;
        bytes += more.bytes;
        return *this;
    }

    std::size_t count = 0;
    std::size_t bytes = 0;
};

double PerCall(std::size_t amount, std::size_t calls)
{
    return calls > 0 ? static_cast<double>(amount) / static_cast<double>(calls) : 0.0;
}

void ReportAllocations(benchmark::State& state, const Allocated& allocated, std::size_t calls,
                       const PlacementBoard& placement)
{
    state.counters["allocs_per_call"] = PerCall(allocated.count, calls);
    state.counters["bytes_per_call"] = PerCall(allocated.bytes, calls);
    // The time per call divided by the board's cells (terminal columns included) (Google Benchmark divides a rate
    // counter by the run time; the inverse gives time per cell).
    const double cells = static_cast<double>(placement.board->Columns()) * static_cast<double>(placement.board->Rows());
    state.counters["per_cell"] = benchmark::Counter(cells * static_cast<double>(calls),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    const Allocated before = Allocated::Now();
    for (auto _ : state) {
        placement.manager->DragTile(tile);
        ++calls;
    }
    ReportAllocations(state, Allocated::Now() - before, calls, placement);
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
    const Allocated before = Allocated::Now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(placement.manager->CanDropTile(tile));
        ++calls;
    }
    ReportAllocations(state, Allocated::Now() - before, calls, placement);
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
    const Allocated before = Allocated::Now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(placement.manager->Resolve(collection));
        ++calls;
    }
    ReportAllocations(state, Allocated::Now() - before, calls, placement);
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
    Allocated allocations;
    for (auto _ : state) {
        const Allocated before = Allocated::Now();
        const bool found = placement.manager->Resolve(collection);
        allocations += Allocated::Now() - before;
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
    ReportAllocations(state, allocations, calls, placement);
}
BENCHMARK(BM_MatchSearchAndRemoval)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// A single red block released over the middle of row 0 completes the row: the drop places it,
// and Resolve finds and removes the match. The row is put back untimed.
void BM_DropAndResolve(benchmark::State& state)
{
    PlacementBoard placement(static_cast<int>(state.range(0)), PlacementBoard::Blocks::AlmostAMatch);
    Tarnwick::Game::TileController& tile = placement.MakeTile(1);
    tile.GetTransform().SetPosition(glm::vec3(static_cast<float>(placement.Middle()), 0.0f, 0.0f));
    std::shared_ptr<Tarnwick::Game::MatchCollection> collection;
    std::size_t calls = 0;
    Allocated allocations;
    for (auto _ : state) {
        const Allocated before = Allocated::Now();
        const bool dropped = placement.manager->TryDropTile(tile);
        const bool found = dropped && placement.manager->Resolve(collection);
        allocations += Allocated::Now() - before;
        ++calls;
        state.PauseTiming();
        if (!found) {
            state.SkipWithError(dropped ? "the drop made no match" : "the drop was refused");
            break;
        }
        placement.RestoreRowZero();
        collection.reset();
        state.ResumeTiming();
    }
    ReportAllocations(state, allocations, calls, placement);
}
BENCHMARK(BM_DropAndResolve)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
