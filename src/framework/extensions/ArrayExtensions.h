#pragma once

#include "engine/util/Random.h"
#include "framework/random/SeededRandom.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Framework {

// Random picks and shuffles over arrays and lists: any indexable container with std::size
// (C arrays, std::array, std::vector, std::span) holding fewer than 2^31 elements.
//
// The overloads without a generator draw from the engine's global random source; those taking a
// SeededRandom draw from it alone, so that seeded callers get the same result every time. Bad
// arguments throw std::out_of_range before anything is drawn or moved.
class ArrayExtensions {
public:
    // True when the array is absent or empty.
    template <class TArray>
    static bool IsNullOrEmpty(const TArray* array)
    {
        return array == nullptr || std::size(*array) == 0;
    }

    // The element at an engine draw over [0, length).
    template <class TArray>
    static decltype(auto) GetRandom(TArray& array)
    {
        RequirePick(array, 0, Length(array));
        return array[Index(Engine::Random::Range(0, Length(array)))];
    }

    // The element at randomizer.Next(0, length).
    template <class TArray>
    static decltype(auto) GetRandom(TArray& array, SeededRandom& randomizer)
    {
        RequirePick(array, 0, Length(array));
        return array[Index(randomizer.Next(0, Length(array)))];
    }

    // The element at an engine draw over [max(start, 0), min(count, length)): count is an
    // exclusive end index.
    template <class TArray>
    static decltype(auto) GetRandom(TArray& array, std::int32_t start, std::int32_t count)
    {
        const std::int32_t first = std::max(start, 0);
        const std::int32_t end = std::min(count, Length(array));
        RequirePick(array, first, end);
        return array[Index(Engine::Random::Range(first, end))];
    }

    // The element at randomizer.Next(max(start, 0), min(count, length)): count is an exclusive
    // end index.
    template <class TArray>
    static decltype(auto) GetRandom(TArray& array, std::int32_t start, std::int32_t count, SeededRandom& randomizer)
    {
        const std::int32_t first = std::max(start, 0);
        const std::int32_t end = std::min(count, Length(array));
        RequirePick(array, first, end);
        return array[Index(randomizer.Next(first, end))];
    }

    // For each index in ascending order, one raw draw r picks the partner r mod length, anywhere in
    // the array, to exchange with. Not Fisher-Yates: the partner ranges over the whole array at
    // every step, and that order is what seeded content depends on. An empty array draws nothing.
    template <class TArray>
    static void Shuffle(TArray& array, SeededRandom& randomizer)
    {
        const std::int32_t length = Length(array);
        for (std::int32_t i = 0; i < length; ++i) {
            Swap(array, i, randomizer.Next() % length);
        }
    }

    // A uniform shuffle of the whole array or list from the engine random source.
    template <class TArray>
    static void Shuffle(TArray& array)
    {
        ShuffleUniformly(array, 0, Length(array));
    }

    // A uniform shuffle of the elements start to end, both included, from the engine random
    // source; the elements outside stay where they are. Nothing when start > end.
    template <class TArray>
    static void Shuffle(TArray& array, std::int32_t start, std::int32_t end)
    {
        if (start > end) {
            return;
        }
        RequireIndices(array, start, end);
        ShuffleUniformly(array, start, end + 1);
    }

    // For each index i from start up to length - 1, exchanges element i with the one at
    // randomizer.Next(start, length): `length` is an exclusive end index, and the elements
    // outside the window stay where they are. Nothing when start >= length.
    template <class TArray>
    static void Shuffle(TArray& array, std::int32_t start, std::int32_t length, SeededRandom& randomizer)
    {
        if (start >= length) {
            return;
        }
        RequireIndices(array, start, length - 1);
        for (std::int32_t i = start; i < length; ++i) {
            Swap(array, i, randomizer.Next(start, length));
        }
    }

private:
    template <class TArray>
    static std::int32_t Length(const TArray& array)
    {
        return static_cast<std::int32_t>(std::size(array));
    }

    static std::size_t Index(std::int32_t index) { return static_cast<std::size_t>(index); }

    // Fisher-Yates over [first, end): each position takes a partner drawn from itself onwards.
    template <class TArray>
    static void ShuffleUniformly(TArray& array, std::int32_t first, std::int32_t end)
    {
        for (std::int32_t i = first; i + 1 < end; ++i) {
            Swap(array, i, Engine::Random::Range(i, end));
        }
    }

    // A pick needs at least one element in [first, end) (already clamped into the array).
    template <class TArray>
    static void RequirePick(const TArray& array, std::int32_t first, std::int32_t end)
    {
        if (first >= end) {
            throw std::out_of_range("ArrayExtensions::GetRandom: no element to pick in [" + std::to_string(first) + ", "
                + std::to_string(end) + ") of an array of length " + std::to_string(Length(array)));
        }
    }

    // The indices first to last, both included, must lie inside the array.
    template <class TArray>
    static void RequireIndices(const TArray& array, std::int32_t first, std::int32_t last)
    {
        if (first < 0 || last >= Length(array)) {
            throw std::out_of_range("ArrayExtensions::Shuffle: indices " + std::to_string(first) + " to "
                + std::to_string(last) + " are outside an array of length " + std::to_string(Length(array)));
        }
    }

    template <class TArray>
    static void Swap(TArray& array, std::int32_t i, std::int32_t j)
    {
        using std::swap;
        swap(array[Index(i)], array[Index(j)]);
    }
};

} // namespace Tarnwick::Framework
