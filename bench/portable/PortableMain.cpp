// Runs the benchmarks registered with the portable stand-in for Google Benchmark and prints one
// line per case: its name, the median time per iteration in nanoseconds and its counters.
// `--filter=TEXT` runs only the cases whose name contains TEXT; `--min-time=SECONDS` sets how
// long each measured round lasts at least (0.1 s by default).
//
// A case that pauses its timing in every iteration (to put the board back untimed) would also
// time part of the two clock reads around each pause; what that costs differs a lot between
// platforms (a clock read in WebAssembly is a call out to JavaScript), so it is measured once at
// start, printed, and taken off each pause.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace benchmark::internal {

std::vector<Benchmark*>& RegisteredBenchmarks()
{
    static std::vector<Benchmark*> all;
    return all;
}

Benchmark* Register(const char* name, void (*function)(State&))
{
    RegisteredBenchmarks().push_back(new Benchmark(name, function));
    return RegisteredBenchmarks().back();
}

const std::vector<Benchmark*>& Registered()
{
    return RegisteredBenchmarks();
}

} // namespace benchmark::internal

namespace {

using benchmark::State;
using benchmark::internal::Benchmark;

constexpr int MeasuredRounds = 5;
// Pauses per round of the pause cost's measurement.
constexpr std::size_t CalibrationPauses = 200000;

struct Round {
    double nanosecondsPerIteration = 0.0;
    std::string error;
    std::vector<std::pair<std::string, double>> counters;
};

// The timed seconds one pause adds to a round, set once at start.
double pauseSeconds = 0.0;

Round RunRound(const Benchmark& benchmark, std::int64_t argument, std::size_t iterations)
{
    State state(argument, iterations);
    benchmark.Run(state);
    Round round;
    round.error = state.Error();
    const double seconds =
        std::max(0.0, state.Seconds() - pauseSeconds * static_cast<double>(state.Pauses()));
    round.nanosecondsPerIteration =
        state.Iterations() > 0 ? seconds * 1e9 / static_cast<double>(state.Iterations()) : 0.0;
    for (const auto& [name, counter] : state.counters) {
        round.counters.emplace_back(name, counter.Report(seconds));
    }
    return round;
}

void PauseOnly(State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
    }
}

// The timed time per iteration of a loop that does nothing but pause and resume: the median of
// the measured rounds.
double MeasurePauseSeconds()
{
    const Benchmark pauseOnly("pause", PauseOnly);
    std::vector<double> rounds;
    for (int measured = 0; measured < MeasuredRounds; ++measured) {
        State state(0, CalibrationPauses);
        pauseOnly.Run(state);
        rounds.push_back(state.Seconds() / static_cast<double>(CalibrationPauses));
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

void RunCase(const Benchmark& benchmark, const std::string& name, std::int64_t argument, double minimumSeconds)
{
    // Doubling rounds until one lasts long enough, their length setting the measured rounds';
    // a case with a fixed count runs it once to warm up.
    const bool fixed = benchmark.FixedIterations() > 0;
    std::size_t iterations = fixed ? benchmark.FixedIterations() : 1;
    Round round = RunRound(benchmark, argument, iterations);
    while (!fixed && round.error.empty() &&
           round.nanosecondsPerIteration * static_cast<double>(iterations) < minimumSeconds * 1e9 &&
           iterations < (std::size_t{1} << 30)) {
        iterations *= 2;
        round = RunRound(benchmark, argument, iterations);
    }
    if (!round.error.empty()) {
        std::printf("%-36s ERROR %s\n", name.c_str(), round.error.c_str());
        return;
    }
    std::vector<Round> rounds;
    for (int measured = 0; measured < MeasuredRounds; ++measured) {
        rounds.push_back(RunRound(benchmark, argument, iterations));
    }
    std::sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) {
        return a.nanosecondsPerIteration < b.nanosecondsPerIteration;
    });
    const Round& median = rounds[rounds.size() / 2];
    std::printf("%-36s %14.1f ns %10zu iterations", name.c_str(), median.nanosecondsPerIteration, iterations);
    for (const auto& [counter, value] : median.counters) {
        std::printf(" %s=%g", counter.c_str(), value);
    }
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string filter;
    double minimumSeconds = 0.1;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option.rfind("--filter=", 0) == 0) {
            filter = option.substr(9);
        } else if (option.rfind("--min-time=", 0) == 0) {
            minimumSeconds = std::atof(option.c_str() + 11);
        } else {
            std::fprintf(stderr, "unknown option %s (known: --filter=TEXT, --min-time=SECONDS)\n", option.c_str());
            return 2;
        }
    }
    pauseSeconds = MeasurePauseSeconds();
    std::printf("pause cost %.1f ns, taken off each pause\n", pauseSeconds * 1e9);
    for (const Benchmark* benchmark : benchmark::internal::Registered()) {
        // A case without arguments runs once, named as it is.
        const bool plain = benchmark->Arguments().empty();
        const std::vector<std::int64_t> arguments = plain ? std::vector<std::int64_t>{0} : benchmark->Arguments();
        for (std::int64_t argument : arguments) {
            const std::string name = plain ? benchmark->Name() : benchmark->Name() + "/" + std::to_string(argument);
            if (filter.empty() || name.find(filter) != std::string::npos) {
                RunCase(*benchmark, name, argument, minimumSeconds);
            }
        }
    }
    return 0;
}
