/*
 * Exercises null checks, random picks and shuffles over vectors and fixed arrays, once with the
 * engine's shared generator and once with a SeededRandom passed by the caller. Engine-driven
 * results are judged by coverage and frequency, while seeded results are compared with a twin
 * generator of the same seed, which fixes both the values and the number of draws used. Windows
 * come in two conventions that are easy to mix up: picks and the seeded shuffle take an exclusive
 * end, whereas the engine shuffle takes the last index itself.
 */
#include "framework/extensions/ArrayExtensions.h"

#include "engine/util/Random.h"
#include "framework/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

// Element i holds the value i, so a picked value is also its index, and a moved element shows up
// as a value that differs from its position.
std::vector<int> Numbers(int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// The generator's next raw draw equals that of a twin that made `draws` raw draws.
void ExpectDrawsMade(SeededRandom randomizer, std::int32_t seed, int draws)
{
    // The generator is a by-value parameter, so the probing draw below is made on this function's
    // own copy.
    SeededRandom twin(seed);
    for (int i = 0; i < draws; ++i) {
        twin.Next();
    }
    EXPECT_EQ(randomizer.Next(), twin.Next()) << "expected " << draws << " draws";
}

class ArrayExtensionsTest : public ::testing::Test {
protected:
    // Seeding the shared generator before each test makes the coverage and frequency checks repeat
    // the same draws on each run, whatever ran before.
    void SetUp() override { Engine::Random::InitState(31U); }
};

TEST_F(ArrayExtensionsTest, IsNullOrEmpty)
{
    const std::vector<int> empty;
    const std::vector<int> one{1};
    const std::vector<int>* absent = nullptr;
    // The address of a built-in array carries its length in the type, so this covers a container
    // that has no empty() method.
    const int fixed[2] = {1, 2};
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(&one));
    EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(&fixed));
}

TEST_F(ArrayExtensionsTest, EngineGetRandomPicksEveryElementOfArraysAndLists)
{
    std::array<int, 4> array{10, 11, 12, 13};
    std::vector<int> list{20, 21, 22};
    std::set<int> fromArray;
    std::set<int> fromList;
    // With four elements the chance that 300 fair picks miss one of them is about 4 * 0.75^300,
    // which is negligible.
    for (int i = 0; i < 300; ++i) {
        fromArray.insert(ArrayExtensions::GetRandom(array));
        fromList.insert(ArrayExtensions::GetRandom(list));
    }
    EXPECT_EQ(fromArray, (std::set<int>{10, 11, 12, 13}));
    EXPECT_EQ(fromList, (std::set<int>{20, 21, 22}));

    ArrayExtensions::GetRandom(list) = 99; // the pick is the element itself
    // The list held no 99 before the write, so a count of one shows that exactly one of its own
    // elements was overwritten.
    EXPECT_EQ(std::count(list.begin(), list.end(), 99), 1);
}

// Windows are [max(start, 0), min(count, length)): count is an exclusive end index.
TEST_F(ArrayExtensionsTest, WindowedPicksStayInsideTheClampedWindow)
{
    struct Case {
        std::int32_t start;
        std::int32_t count;
        std::set<int> allowed;
    };
    // For an array of six, start -3 with count 2 becomes [0, 2), and start 4 with count 100
    // becomes [4, 6). The first row tells an end index from a length: a length of 5 from index 2
    // would also allow index 5.
    const Case cases[] = {
        {2, 5, {2, 3, 4}},
        {-3, 2, {0, 1}},
        {4, 100, {4, 5}},
        {5, 6, {5}},
        {0, 6, {0, 1, 2, 3, 4, 5}},
    };
    const std::vector<int> array = Numbers(6);
    for (const Case& c : cases) {
        SeededRandom randomizer(5);
        std::set<int> engine;
        std::set<int> seeded;
        for (int i = 0; i < 300; ++i) {
            engine.insert(ArrayExtensions::GetRandom(array, c.start, c.count));
            seeded.insert(ArrayExtensions::GetRandom(array, c.start, c.count, randomizer));
        }
        // Comparing whole sets checks two things at once: nothing outside the window was picked,
        // and no element inside it was left out.
        EXPECT_EQ(engine, c.allowed) << c.start << ", " << c.count;
        EXPECT_EQ(seeded, c.allowed) << c.start << ", " << c.count;
    }
}

TEST_F(ArrayExtensionsTest, SeededPicksAreTheElementAtTheGeneratorsBoundedDraw)
{
    const std::vector<int> array = Numbers(9);
    SeededRandom randomizer(12);
    SeededRandom twin(12);
    // Both generators advance in step, so each pick must use up exactly what one bounded draw
    // does. An additional draw in either overload would put the twins out of step for the later
    // rounds.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(ArrayExtensions::GetRandom(array, randomizer), twin.Next(0, 9));
        EXPECT_EQ(ArrayExtensions::GetRandom(array, 3, 7, randomizer), twin.Next(3, 7));
    }
}

TEST_F(ArrayExtensionsTest, PicksWithNothingToPickFailAndDrawNothing)
{
    struct Case {
        int length;
        std::int32_t start;
        std::int32_t count;
    };
    // Each row leaves no index after clamping: {5, 5, 9} becomes [5, 5), {5, -4, -1} becomes [0,
    // -1), {0, 0, 10} becomes [0, 0), and {5, 4, 2} is reversed from the start.
    const Case cases[] = {{0, 0, 0}, {5, 3, 3}, {5, 4, 2}, {5, 5, 9}, {5, -4, -1}, {0, 0, 10}};
    for (const Case& c : cases) {
        const std::vector<int> array = Numbers(c.length);
        SeededRandom randomizer(8);
        const std::string label = std::to_string(c.length) + ": " + std::to_string(c.start) + ", " + std::to_string(c.count);
        EXPECT_THROW(ArrayExtensions::GetRandom(array, c.start, c.count), std::out_of_range) << label;
        EXPECT_THROW(ArrayExtensions::GetRandom(array, c.start, c.count, randomizer), std::out_of_range) << label;
        // The window must be rejected before the generator is touched, or a failed pick would
        // shift the results of later seeded calls.
        ExpectDrawsMade(randomizer, 8, 0);
    }
    const std::vector<int> empty;
    SeededRandom randomizer(8);
    EXPECT_THROW(ArrayExtensions::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::GetRandom(empty, randomizer), std::out_of_range);
    ExpectDrawsMade(randomizer, 8, 0);
}

// Seed 0 draws 1559595546, 1755192844, 1649316166 first: partners 0, 1, 1 for three elements,
// and 0, 0 for two.
TEST_F(ArrayExtensionsTest, SeededShuffleExchangesEachElementWithTheRawDrawModuloLength)
{
    struct Case {
        std::vector<int> before;
        std::vector<int> after;
    };
    // For {10, 20, 30}, elements 0 and 1 are exchanged with themselves and element 2 with element
    // 1, giving {10, 30, 20}. For {1, 2}, element 1 is exchanged with element 0.
    const Case cases[] = {
        {{10, 20, 30}, {10, 30, 20}},
        {{1, 2}, {2, 1}},
        {{7}, {7}},
    };
    for (const Case& c : cases) {
        std::vector<int> array = c.before;
        SeededRandom randomizer(0);
        ArrayExtensions::Shuffle(array, randomizer);
        EXPECT_EQ(array, c.after);
        // One draw is spent per element, even for a single element or an exchange with itself, so
        // the generator's position afterwards depends only on the length.
        ExpectDrawsMade(randomizer, 0, static_cast<int>(c.before.size()));
    }
}

TEST_F(ArrayExtensionsTest, SeededShuffleRepeatsForTheSameSeedAndDrawsNothingWhenEmpty)
{
    std::vector<int> first = Numbers(25);
    // A fixed array of the same length and content must end in the same order as the vector, so
    // the container type has no influence on the draws.
    std::array<int, 25> second{};
    std::iota(second.begin(), second.end(), 0);
    SeededRandom a(1099313834);
    SeededRandom b(1099313834);
    ArrayExtensions::Shuffle(first, a);
    ArrayExtensions::Shuffle(second, b);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin()));
    EXPECT_NE(first, Numbers(25));
    // The order changed, yet no value may be lost or duplicated by the exchanges.
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), Numbers(25).begin()));

    std::vector<int> empty;
    SeededRandom randomizer(3);
    ArrayExtensions::Shuffle(empty, randomizer);
    ExpectDrawsMade(randomizer, 3, 0);
}

// Every order of three elements comes out equally often.
TEST_F(ArrayExtensionsTest, EngineShuffleIsUniform)
{
    constexpr int Trials = 60000;
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < Trials; ++i) {
        std::vector<int> array{0, 1, 2};
        ArrayExtensions::Shuffle(array);
        ++orders[array];
    }
    ASSERT_EQ(orders.size(), 6U);
    for (const auto& [order, seen] : orders) {
        // Each order is expected 10000 times, give or take 500. Exchanging each element with any
        // of the three positions would not pass: its 27 equally likely paths fall on six orders as
        // 4 or 5 each, or about 8889 and 11111 times.
        EXPECT_NEAR(seen, Trials / 6, Trials / 6 / 20) << order[0] << order[1] << order[2];
    }
}

// Both windowed shuffles leave the elements outside their window alone, and every element of the
// window can end up at every position of it, the last one included.
TEST_F(ArrayExtensionsTest, WindowedShufflesStayInsideTheirWindowAndReachAllOfIt)
{
    struct Case {
        std::int32_t first;
        std::int32_t last;
    };
    const Case cases[] = {{2, 5}, {0, 7}, {6, 7}, {3, 3}};
    for (const Case& c : cases) {
        std::set<std::pair<int, int>> engineSeen;
        std::set<std::pair<int, int>> seededSeen;
        for (int trial = 0; trial < 400; ++trial) {
            std::vector<int> engine = Numbers(8);
            std::vector<int> seeded = Numbers(8);
            // A new seed for each trial is what varies the seeded order; one fixed seed would
            // repeat the same result 400 times.
            SeededRandom randomizer(trial);
            ArrayExtensions::Shuffle(engine, c.first, c.last);
            // The seeded overload excludes its end, so adding one makes it cover the same elements
            // as the engine call above.
            ArrayExtensions::Shuffle(seeded, c.first, c.last + 1, randomizer);
            for (int position = 0; position < 8; ++position) {
                const auto index = static_cast<std::size_t>(position);
                if (position < c.first || position > c.last) {
                    ASSERT_EQ(engine[index], position) << c.first << ".." << c.last;
                    ASSERT_EQ(seeded[index], position) << c.first << ".." << c.last;
                }
                engineSeen.insert({position, engine[index]});
                seededSeen.insert({position, seeded[index]});
            }
        }
        const auto windowSize = static_cast<std::size_t>(c.last - c.first + 1);
        // Inside the window each position can hold each element, and outside it a position holds
        // only its own. The window 2..5 gives 4 * 4 + 4 = 20 pairs, and 3..3 gives 1 + 7 = 8.
        const std::size_t expected = windowSize * windowSize + (8 - windowSize);
        EXPECT_EQ(engineSeen.size(), expected) << c.first << ".." << c.last;
        EXPECT_EQ(seededSeen.size(), expected) << c.first << ".." << c.last;
    }
}

TEST_F(ArrayExtensionsTest, WindowedShufflesWithAnEmptyWindowDoNothing)
{
    std::vector<int> array = Numbers(5);
    SeededRandom randomizer(2);
    // An inclusive window is empty only when its last index lies before its first, so 3, 2 is used
    // here, while 4, 4 is already empty for the exclusive overload.
    ArrayExtensions::Shuffle(array, 3, 2);
    ArrayExtensions::Shuffle(array, 4, 4, randomizer);
    // Start 9 lies beyond the five elements, yet a reversed window counts as empty and is not
    // reported as out of range.
    ArrayExtensions::Shuffle(array, 9, 1, randomizer);
    EXPECT_EQ(array, Numbers(5));
    ExpectDrawsMade(randomizer, 2, 0);
}

TEST_F(ArrayExtensionsTest, WindowedShufflesOutsideTheArrayFailAndMoveNothing)
{
    struct Case {
        std::int32_t start;
        std::int32_t end;
    };
    // Five elements end at index 4, so a last index of 5 is the nearest failing value; the seeded
    // call receives it as the exclusive end 6.
    const Case cases[] = {{-1, 2}, {0, 5}, {3, 9}};
    for (const Case& c : cases) {
        std::vector<int> array = Numbers(5);
        SeededRandom randomizer(6);
        EXPECT_THROW(ArrayExtensions::Shuffle(array, c.start, c.end), std::out_of_range) << c.start << ", " << c.end;
        EXPECT_THROW(ArrayExtensions::Shuffle(array, c.start, c.end + 1, randomizer), std::out_of_range)
            << c.start << ", " << c.end;
        // The bounds have to be checked before the first exchange, so that a failure leaves
        // neither a half-shuffled array nor a used draw.
        EXPECT_EQ(array, Numbers(5));
        ExpectDrawsMade(randomizer, 6, 0);
    }
}

} // namespace
} // namespace Tarnwick::Framework
