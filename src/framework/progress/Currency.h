#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// An amount of some currency, as a value. Arithmetic with another amount or a plain number gives
// a new amount from the 32-bit result, wrapping on overflow (Int32Arithmetic): division truncates
// toward zero and gives 0 for a divisor of 0. A plain number converts to an amount implicitly.
// Two amounts are equal when their values are.
class Currency {
public:
    constexpr Currency() = default;
    constexpr Currency(std::int32_t value) : _value(value) {}

    constexpr std::int32_t Value() const { return _value; }

    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency a, Currency b);
    friend Currency operator+(Currency a, std::int32_t b) { return a + Currency(b); }
    friend Currency operator-(Currency a, std::int32_t b) { return a - Currency(b); }
    friend Currency operator*(Currency a, std::int32_t b) { return a * Currency(b); }
    friend Currency operator/(Currency a, std::int32_t b) { return a / Currency(b); }

    friend constexpr bool operator==(Currency a, Currency b) { return a._value == b._value; }

    // The amount's own hash: the amount itself.
    constexpr std::int32_t GetHashCode() const { return _value; }

    // "Currency: 42".
    std::string ToString() const;

    // Registers the record "Currency" with its field "_value".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::int32_t _value = 0;
};

} // namespace Tarnwick::Framework

template <>
struct std::hash<Tarnwick::Framework::Currency> {
    std::size_t operator()(Tarnwick::Framework::Currency currency) const noexcept
    {
        return std::hash<std::int32_t>()(currency.GetHashCode());
    }
};
