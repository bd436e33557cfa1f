/*
 * Pins down the arithmetic of the currency amount and the small record of a change between two
 * amounts. A table drives the four operators through Apply, once with an amount on the right and
 * once with a plain number, and expects equal results. Results wrap at 32 bits instead of
 * overflowing, and division by zero gives zero. The remaining tests cover comparison, hashing,
 * text and the sign of a difference.
 */
#include "framework/progress/Currency.h"

#include "framework/progress/CurrencyOperation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>

namespace Tarnwick::Framework {
namespace {

constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// Lets a table row name its operator as data, which Apply then turns into a real expression.
enum class Operation { Add, Subtract, Multiply, Divide };

struct ArithmeticCase {
    const char* name;
    std::int32_t left;
    Operation operation;
    std::int32_t right;
    std::int32_t expected;
};

void PrintTo(const ArithmeticCase& arithmetic, std::ostream* out)
{
    *out << arithmetic.name;
}

// The right side is an amount here and a plain number in the overload below, so each operator is
// compiled and run with both operand types.
Currency Apply(Currency left, Operation operation, Currency right)
{
    switch (operation) {
    case Operation::Add:
        return left + right;
    case Operation::Subtract:
        return left - right;
    case Operation::Multiply:
        return left * right;
    case Operation::Divide:
        return left / right;
    }
    // No enumerator reaches this. It keeps a return on the path after the switch.
    return Currency();
}

Currency Apply(Currency left, Operation operation, std::int32_t right)
{
    switch (operation) {
    case Operation::Add:
        return left + right;
    case Operation::Subtract:
        return left - right;
    case Operation::Multiply:
        return left * right;
    case Operation::Divide:
        return left / right;
    }
    return Currency();
}

class CurrencyArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(CurrencyArithmeticTest, GivesTheThirtyTwoBitResultWithAnAmountOrANumber)
{
    const ArithmeticCase& arithmetic = GetParam();
    const Currency left(arithmetic.left);
    // The explicit Currency picks the first Apply. The next line passes the bare number and picks
    // the second, because an exact match beats a conversion.
    EXPECT_EQ(Apply(left, arithmetic.operation, Currency(arithmetic.right)).Value(), arithmetic.expected);
    EXPECT_EQ(Apply(left, arithmetic.operation, arithmetic.right).Value(), arithmetic.expected);
}

// Division truncates toward zero, so -7 by 2 is -3 and not -4. The lowest value divided by -1
// would be 2147483648, one more than the highest, and wraps back to the lowest, where plain
// integer division in C++ is undefined. Twice the highest is 4294967294, whose low 32 bits read as
// -2, and 65536 squared keeps only zeros.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CurrencyArithmeticTest,
    ::testing::Values(ArithmeticCase{"SevenByTwoIsThree", 7, Operation::Divide, 2, 3},
                      ArithmeticCase{"MinusSevenByTwoTruncatesTowardZero", -7, Operation::Divide, 2, -3},
                      ArithmeticCase{"SevenByMinusTwo", 7, Operation::Divide, -2, -3},
                      ArithmeticCase{"AnyAmountByZeroIsZero", 42, Operation::Divide, 0, 0},
                      ArithmeticCase{"LowestByZeroIsZero", Lowest, Operation::Divide, 0, 0},
                      ArithmeticCase{"LowestByMinusOneWraps", Lowest, Operation::Divide, -1, Lowest},
                      ArithmeticCase{"ByMinusOneNegates", 9, Operation::Divide, -1, -9},
                      ArithmeticCase{"Sum", 10, Operation::Add, 15, 25},
                      ArithmeticCase{"SumWrapsPastTheHighest", Highest, Operation::Add, 1, Lowest},
                      ArithmeticCase{"Difference", 10, Operation::Subtract, 25, -15},
                      ArithmeticCase{"DifferenceWrapsPastTheLowest", Lowest, Operation::Subtract, 1, Highest},
                      ArithmeticCase{"Product", -6, Operation::Multiply, 7, -42},
                      ArithmeticCase{"ProductKeepsTheLowThirtyTwoBits", 65536, Operation::Multiply, 65536, 0},
                      ArithmeticCase{"ProductWraps", Highest, Operation::Multiply, 2, -2}),
    [](const ::testing::TestParamInfo<ArithmeticCase>& info) { return info.param.name; });

TEST(CurrencyTest, ComparesHashesAndPrintsByAmount)
{
    // Written with = on purpose of the check: it compiles only while a plain number converts to an
    // amount implicitly.
    const Currency amount = 42;
    EXPECT_EQ(amount.Value(), 42);
    EXPECT_EQ(amount, Currency(42));
    EXPECT_NE(amount, Currency(41));
    EXPECT_EQ(amount, 42);
    EXPECT_EQ(Currency().Value(), 0);
    // The hash code is the amount itself, while std::hash has to agree with the hash of the plain
    // integer.
    EXPECT_EQ(amount.GetHashCode(), 42);
    EXPECT_EQ(std::hash<Currency>()(amount), std::hash<std::int32_t>()(42));
    EXPECT_EQ(amount.ToString(), "Currency: 42");
    EXPECT_EQ(Currency(-3).ToString(), "Currency: -3");
}

TEST(CurrencyOperationTest, DifferenceIsCurrentMinusOld)
{
    // The new amount comes first and the old one second. Swapping them would still compile and
    // would turn 15 into -15.
    const CurrencyOperation operation(25, 10);
    EXPECT_EQ(operation.current, Currency(25));
    EXPECT_EQ(operation.old, Currency(10));
    EXPECT_EQ(operation.Difference(), Currency(15));
    // A loss gives a negative difference: 3 minus 10 is -7.
    EXPECT_EQ(CurrencyOperation(3, 10).Difference(), Currency(-7));
}

} // namespace
} // namespace Tarnwick::Framework
