/*
 * Does currency arithmetic by unwrapping both amounts, handing them to Int32Arithmetic and
 * wrapping the result in a new Currency. The overloads that take a plain number end up in these
 * operators too.
 */
#include "framework/progress/Currency.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/Int32Arithmetic.h"

namespace Tarnwick::Framework {

// Wraps at the top of the range: 2147483647 + 1 gives -2147483648.
Currency operator+(Currency a, Currency b)
{
    return Currency(Int32Arithmetic::Add(a._value, b._value));
}

Currency operator-(Currency a, Currency b)
{
    return Currency(Int32Arithmetic::Subtract(a._value, b._value));
}

Currency operator*(Currency a, Currency b)
{
    return Currency(Int32Arithmetic::Multiply(a._value, b._value));
}

// For example 7 / 2 gives 3, -7 / 2 gives -3 and 5 / 0 gives 0.
Currency operator/(Currency a, Currency b)
{
    return Currency(Int32Arithmetic::Divide(a._value, b._value));
}

std::string Currency::ToString() const
{
    return "Currency: " + std::to_string(_value);
}

void Currency::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<Currency>("Currency").Field("_value", &Currency::_value);
}

} // namespace Tarnwick::Framework
