#pragma once

#include "framework/progress/Currency.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A change of a currency's amount: the amount after it and the amount before it.
struct CurrencyOperation {
    Currency current;
    Currency old;

    CurrencyOperation() = default;
    CurrencyOperation(Currency current, Currency old) : current(current), old(old) {}

    // current - old.
    Currency Difference() const { return current - old; }

    bool operator==(const CurrencyOperation&) const = default;

    // Registers the record "CurrencyOperation" with its fields "current" and "old".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
