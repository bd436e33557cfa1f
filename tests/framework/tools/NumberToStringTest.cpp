/*
 * Checks the number-to-text helpers for exact output and for their behaviour at the edges of their
 * ranges. An instance prepares the texts for 0 up to a maximum and hands them out by reference,
 * while the static functions turn single numbers into text or write digits into memory supplied by
 * the caller. Numbers outside the cache give an empty text. The writing functions report how much
 * they wrote and leave everything else in the target untouched.
 */
#include "framework/tools/NumberToString.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

TEST(NumberToStringTest, TheCacheHoldsPrefixNumberAndSuffixForZeroToMax)
{
    // The maximum is inclusive: 99 is cached and 100 is the first number that is not.
    const NumberToString cache(99, "x");
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {{0, "x0"}, {7, "x7"}, {99, "x99"}, {100, ""}, {-1, ""}, {INT_MIN, ""}, {INT_MAX, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(cache.GetNumberToString(c.number), c.text) << c.number;
    }
}

TEST(NumberToStringTest, CachedTextsAreStoredOnceAndHandedOutAsThey)
{
    const NumberToString cache(12, "", "/12");
    const std::string& first = cache.GetNumberToString(5);
    EXPECT_EQ(first, "5/12");
    // Comparing addresses shows that the second call returns the stored string and not an equal
    // new one.
    EXPECT_EQ(&cache.GetNumberToString(5), &first);
}

TEST(NumberToStringTest, MissingPrefixAndSuffixCountAsEmpty)
{
    // Constructing a std::string from a null pointer is undefined, so the cache has to turn null
    // into an empty text itself.
    const NumberToString fromNulls(3, nullptr, nullptr);
    const NumberToString fromDefaults(3);
    EXPECT_EQ(fromNulls.GetNumberToString(3), "3");
    EXPECT_EQ(fromDefaults.GetNumberToString(3), "3");
    const NumberToString withBoth(3, std::string("<"), std::string(">"));
    EXPECT_EQ(withBoth.GetNumberToString(2), "<2>");
}

TEST(NumberToStringTest, ACacheOfOnlyZeroWorksAndANegativeMaxIsRefused)
{
    // A maximum of 0 is the smallest allowed and leaves exactly one text, the one for 0.
    const NumberToString zeroOnly(0, "#");
    EXPECT_EQ(zeroOnly.GetNumberToString(0), "#0");
    EXPECT_EQ(zeroOnly.GetNumberToString(1), "");
    EXPECT_THROW(NumberToString(-1), std::invalid_argument);
}

TEST(NumberToStringTest, GetNumberStringGivesTheDigitTextsAndTheDecimalTextOfOthers)
{
    struct Case {
        int number;
        const char* text;
    };
    // INT_MIN has no positive counterpart in an int, so its text cannot be made by negating the
    // number and adding a minus sign.
    const Case cases[] = {{0, "0"}, {7, "7"}, {9, "9"}, {10, "10"}, {42, "42"}, {-3, "-3"}, {INT_MIN, "-2147483648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumberToString::GetNumberString(c.number), c.text) << c.number;
    }
    EXPECT_EQ(NumberToString::NUMBERS[7], "7");
}

TEST(NumberToStringTest, GetStringsWritesTheDigitsUnitsFirstAsFarAsTheyFit)
{
    struct Case {
        int number;
        std::size_t size;
        std::vector<std::string> written;
    };
    // The digits come from the right: 305 gives 5, then 0, then 3. With room for two, the leading
    // 3 is dropped. Zero and negative numbers write nothing and count 0, so 0 does not come out as
    // "0".
    const Case cases[] = {
        {305, 5, {"5", "0", "3"}},
        {305, 2, {"5", "0"}},
        {305, 0, {}},
        {7, 1, {"7"}},
        {INT_MAX, 10, {"7", "4", "6", "3", "8", "4", "7", "4", "1", "2"}},
        {0, 5, {}},
        {-12, 5, {}},
    };
    for (const Case& c : cases) {
        // The filler shows which slots were written. Those past the returned count must still hold
        // it.
        std::vector<std::string_view> strings(c.size, "untouched");
        const int count = NumberToString::GetStrings(c.number, strings);
        ASSERT_EQ(count, static_cast<int>(c.written.size())) << c.number << " into " << c.size;
        for (std::size_t i = 0; i < c.size; ++i) {
            const std::string_view expected = i < c.written.size() ? std::string_view(c.written[i]) : "untouched";
            EXPECT_EQ(strings[i], expected) << c.number << " into " << c.size << " at " << i;
        }
    }
}

TEST(NumberToStringTest, IntToCharWritesDigitsRightAlignedAndZeroPadded)
{
    struct Case {
        int value;
        int start;
        int length;
        const char* buffer; // after writing into "abcdefgh"
        int result;
    };
    // The result is the number of characters written, not the end position: length 5 at start 2
    // gives 5. A number too long for its field loses its leading digits, so 12345 in three places
    // becomes 345. A negative value or a length of 0 writes nothing and gives 0.
    const Case cases[] = {
        {42, 0, 4, "0042efgh", 4},
        {12345, 0, 3, "345defgh", 3},
        {12345, 2, 5, "ab12345h", 5},
        {0, 0, 4, "0000efgh", 4}, // zero is padded like every other value: no stale digits stay
        {7, 7, 1, "abcdefg7", 1},
        {9, 3, 0, "abcdefgh", 0},
        {-5, 0, 4, "abcdefgh", 0},
    };
    for (const Case& c : cases) {
        std::string buffer = "abcdefgh";
        EXPECT_EQ(NumberToString::IntToChar(c.value, buffer, c.start, c.length), c.result) << c.value;
        EXPECT_EQ(buffer, c.buffer) << c.value << " at " << c.start << " length " << c.length;
    }
}

TEST(NumberToStringTest, IntToCharOverwritesAnEarlierLongerNumberCompletely)
{
    std::array<char, 4> buffer{};
    NumberToString::IntToChar(1042, buffer, 0, 4);
    // Zero must fill all four places. Writing a single digit would leave parts of 1042 standing in
    // front of it.
    NumberToString::IntToChar(0, buffer, 0, 4);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "0000");
}

TEST(NumberToStringTest, IntToCharRefusesARangeOutsideTheBuffer)
{
    struct Case {
        int start;
        int length;
    };
    // The buffer has 8 characters, so start 6 with length 3 would end at 9. Start 9 is refused
    // even with length 0. For the last case start + length overflows an int, so the range cannot
    // be checked by simply adding the two.
    const Case cases[] = {{0, 9}, {6, 3}, {8, 1}, {9, 0}, {-1, 2}, {0, -1}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        std::string buffer = "abcdefgh";
        // A new capture for each case ensures that the message found was logged by that case.
        Engine::LogCapture capture;
        EXPECT_EQ(NumberToString::IntToChar(42, buffer, c.start, c.length), 0) << c.start << ", " << c.length;
        EXPECT_EQ(buffer, "abcdefgh") << c.start << ", " << c.length;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "does not lie inside the buffer of 8 characters"))
            << c.start << ", " << c.length;
    }
}

} // namespace
} // namespace Tarnwick::Framework
