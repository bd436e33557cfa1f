#pragma once

// A small stand-in for the part of Google Benchmark's interface that the placement benchmarks
// use, so that the same benchmark sources also build for WebAssembly (Debian packages Google
// Benchmark for the host only). It times the same way on every platform it is built for: each
// case runs in rounds of doubling iteration counts until a round lasts long enough, then runs
// several measured rounds and reports the median time per iteration, so that the native and
// the WebAssembly builds of it compare like with like (see PortableMain.cpp).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

class Counter {
public:
    enum Flags { kDefaults = 0, kIsRate = 1, kInvert = 2 };

    Counter(double value = 0.0, int flags = kDefaults) : _value(value), _flags(flags) {}
    Counter& operator=(double value)
    {
        _value = value;
        _flags = kDefaults;
        return *this;
    }

    // The figure to report, for a round that took `seconds`.
    double Report(double seconds) const
    {
        double value = _value;
        if ((_flags & kIsRate) != 0 && seconds > 0.0) {
            value /= seconds;
        }
        if ((_flags & kInvert) != 0 && value != 0.0) {
            value = 1.0 / value;
        }
        return value;
    }

private:
    double _value;
    int _flags;
};

// One round of one case: `iterations` passes of the benchmark's loop, timed apart from the
// paused stretches.
class State {
public:
    using Clock = std::chrono::steady_clock;

    State(std::int64_t argument, std::size_t iterations) : _argument(argument), _remaining(iterations) {}

    std::int64_t range(std::size_t index = 0) const { return index == 0 ? _argument : 0; }
    void PauseTiming()
    {
        _elapsed += Clock::now() - _start;
        ++_pauses;
    }
    void ResumeTiming() { _start = Clock::now(); }
    void SkipWithError(const char* message)
    {
        _error = message;
        _remaining = 0;
    }

    const std::string& Error() const { return _error; }
    double Seconds() const { return std::chrono::duration<double>(_elapsed).count(); }
    std::size_t Iterations() const { return _done; }
    // How many times the timing was paused: each pause leaves part of two clock reads in the
    // timed time, which the runner takes off (see PortableMain.cpp).
    std::size_t Pauses() const { return _pauses; }
    // Google Benchmark's spelling, for the benchmarks' own use.
    std::int64_t iterations() const { return static_cast<std::int64_t>(_done); }

    std::map<std::string, Counter> counters;

    // Marked unused, so that `for (auto _ : state)` draws no warning.
    struct __attribute__((unused)) Value {};
    class Iterator {
    public:
        explicit Iterator(State* state) : _state(state) {}
        Value operator*() const { return {}; }
        Iterator& operator++()
        {
            _state->Step();
            return *this;
        }
        bool operator!=(const Iterator&) const { return _state->Running(); }

    private:
        State* _state;
    };
    Iterator begin()
    {
        _start = Clock::now();
        return Iterator(this);
    }
    Iterator end() { return Iterator(nullptr); }

private:
    bool Running()
    {
        if (_remaining > 0) {
            return true;
        }
        if (!_stopped) {
            _stopped = true;
            _elapsed += Clock::now() - _start;
        }
        return false;
    }
    void Step()
    {
        --_remaining;
        ++_done;
    }

    std::int64_t _argument;
    std::size_t _remaining;
    std::size_t _done = 0;
    std::size_t _pauses = 0;
    bool _stopped = false;
    Clock::time_point _start{};
    Clock::duration _elapsed{};
    std::string _error;
};

namespace internal {

// A registered benchmark and the arguments it runs with.
class Benchmark {
public:
    Benchmark(std::string name, void (*function)(State&)) : _name(std::move(name)), _function(function) {}

    Benchmark* Arg(std::int64_t argument)
    {
        _arguments.push_back(argument);
        return this;
    }
    Benchmark* Unit(TimeUnit) { return this; }
    // Every round runs exactly this many iterations (0: rounds double until one lasts long enough).
    Benchmark* Iterations(std::size_t iterations)
    {
        _iterations = iterations;
        return this;
    }

    const std::string& Name() const { return _name; }
    const std::vector<std::int64_t>& Arguments() const { return _arguments; }
    std::size_t FixedIterations() const { return _iterations; }
    void Run(State& state) const { _function(state); }

private:
    std::string _name;
    void (*_function)(State&);
    std::vector<std::int64_t> _arguments;
    std::size_t _iterations = 0;
};

Benchmark* Register(const char* name, void (*function)(State&));
const std::vector<Benchmark*>& Registered();

} // namespace internal

// Keeps the compiler from dropping a computation whose result is not otherwise used.
template <class T>
inline void DoNotOptimize(const T& value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

} // namespace benchmark

#define TARNWICK_PORTABLE_BENCHMARK_JOIN2(a, b) a##b
#define TARNWICK_PORTABLE_BENCHMARK_JOIN(a, b) TARNWICK_PORTABLE_BENCHMARK_JOIN2(a, b)
#define BENCHMARK(function)                                                                         \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* TARNWICK_PORTABLE_BENCHMARK_JOIN(      \
        portableBenchmark, __LINE__) = ::benchmark::internal::Register(#function, function)
