#pragma once

#include <cstdint>

namespace Tarnwick::Framework {

// Whole-number arithmetic on 32-bit amounts (coins, currencies, rewards) that wraps around on
// overflow the way 32-bit registers do, instead of being undefined: the sum, difference and
// product are the low 32 bits of the exact result. Division truncates toward zero; dividing by 0
// gives 0, and the one quotient that does not fit (the lowest value divided by -1) wraps to the
// lowest value.
class Int32Arithmetic {
public:
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }

    static constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }

    static constexpr std::int32_t Multiply(std::int32_t a, std::int32_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }

    static constexpr std::int32_t Divide(std::int32_t a, std::int32_t b)
    {
        if (b == 0) {
            return 0;
        }
        if (b == -1) {
            return Subtract(0, a);
        }
        return a / b;
    }
};

} // namespace Tarnwick::Framework
