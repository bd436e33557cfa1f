/*
 * Checks Compare against a table that gives, for each listed comparison, the outcome for a left
 * operand below, equal to and above the right one.
 */
#include "framework/conditions/ComparationType.h"

#include <gtest/gtest.h>

#include <array>

namespace Tarnwick::Framework {
namespace {

TEST(ComparationTypeTest, EachTestHoldsForItsSideOfTheRightOperand)
{
    struct Case {
        ComparationType comparation;
        // The outcome for left operands below, equal to and above the right one.
        std::array<bool, 3> below_equal_above;
    };
    const Case cases[] = {
        {ComparationType::EQUALS, {false, true, false}},
        {ComparationType::NOT_EQUALS, {true, false, true}},
        {ComparationType::GREATER, {false, false, true}},
        {ComparationType::EQUAL_OR_GREATER, {false, true, true}},
        {ComparationType::LESS, {true, false, false}},
        {ComparationType::LESS_OR_EQUALS, {true, true, false}},
        // A value outside the enumeration never holds.
        {static_cast<ComparationType>(9), {false, false, false}},
    };
    for (const Case& test : cases) {
        const int comparation = static_cast<int>(test.comparation);
        // The right operand stays -3. For GREATER the three calls give -4 > -3 false, -3 > -3
        // false and 7 > -3 true. Two negative operands also catch a comparison by magnitude, which
        // would put -4 above -3.
        EXPECT_EQ(Compare(test.comparation, -4, -3), test.below_equal_above[0]) << comparation;
        EXPECT_EQ(Compare(test.comparation, -3, -3), test.below_equal_above[1]) << comparation;
        EXPECT_EQ(Compare(test.comparation, 7, -3), test.below_equal_above[2]) << comparation;
    }
}

} // namespace
} // namespace Tarnwick::Framework
