#pragma once

#include "engine/reflection/Value.h"

#include <string>

namespace Tarnwick::Framework {

// The text form in which conditions and property texts show a value read by name: a text as it
// is, "true" or "false", whole numbers in decimal digits, other numbers as the shortest decimal
// that reads back as the same number, an engine object by its name, and nothing (or a reference
// that reads as none) as the empty text.
class ValueText {
public:
    // Throws std::invalid_argument naming the value's type when it has none of those forms.
    static std::string Of(const Engine::Value& value);
};

} // namespace Tarnwick::Framework
