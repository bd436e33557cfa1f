/*
 * Applies the chosen test with `left` as the first operand: 5 and 3 pass GREATER but fail LESS,
 * while 3 and 3 pass both inclusive tests and EQUALS.
 */
#include "framework/conditions/ComparationType.h"

namespace Tarnwick::Framework {

bool Compare(ComparationType comparation, int left, int right)
{
    switch (comparation) {
    case ComparationType::EQUALS:
        return left == right;
    case ComparationType::NOT_EQUALS:
        return left != right;
    case ComparationType::GREATER:
        return left > right;
    case ComparationType::EQUAL_OR_GREATER:
        return left >= right;
    case ComparationType::LESS:
        return left < right;
    case ComparationType::LESS_OR_EQUALS:
        return left <= right;
    }
    return false;
}

} // namespace Tarnwick::Framework
