/*
 * Reads a whole number by member name from an asset, compares it with a fixed number and reports
 * the outcome through three callback lists. Evaluate drives it all: ReadLeftOperand fetches and
 * checks the number, then the lists run. OnEnable starts the same path while `_autoValidate` is
 * set.
 */
#include "framework/conditions/IntValueEvaluator.h"

#include "engine/reflection/TypeRegistry.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

void IntValueEvaluator::Evaluate()
{
    // The read comes before the first Invoke, so a throw leaves the lists untouched. With 7 read,
    // `_value` 5 and EQUAL_OR_GREATER, `_onValidate` gets true and then `_onPass` runs.
    const bool outcome = Compare(_comparation, ReadLeftOperand(), _value);
    _onValidate.Invoke(outcome);
    if (outcome) {
        _onPass.Invoke();
    } else {
        _onFail.Invoke();
    }
}

int IntValueEvaluator::ReadLeftOperand()
{
    const std::string where = "IntValueEvaluator on \"" + GetObjectName() + "\"";
    // The shared pointer keeps the asset alive while its member is read, which may run a method of
    // the asset.
    const std::shared_ptr<Engine::AssetObject> asset = _valueObject.Lock();
    if (!asset) {
        throw std::invalid_argument(where + ": _valueObject is not set");
    }
    const Engine::Value value = _memberInfoSet.GetValue(*asset);
    // Flags and fractional numbers would pass TryGetInteger; only whole number types count.
    const bool wholeNumberType =
        value.TryGet<bool>() == nullptr && value.TryGet<float>() == nullptr && value.TryGet<double>() == nullptr;
    std::int64_t number = 0;
    // The range is tested on the 64-bit number, before it is narrowed: with a 32-bit int,
    // 2147483647 passes and 2147483648 throws instead of wrapping to a negative number.
    if (!wholeNumberType || !value.TryGetInteger(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(where + ": " + asset->GetTypeInfo().Name() + "." + _memberInfoSet.memberName +
                                    " gives " + value.Describe() + ", not a whole number that fits an int");
    }
    return static_cast<int>(number);
}

void IntValueEvaluator::OnEnable()
{
    if (_autoValidate) {
        Evaluate();
    }
}

void IntValueEvaluator::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<IntValueEvaluator, Engine::Component>("IntValueEvaluator")
        .Field("_valueObject", &IntValueEvaluator::_valueObject)
        .Field("_comparation", &IntValueEvaluator::_comparation)
        .Field("_value", &IntValueEvaluator::_value)
        .Field("_autoValidate", &IntValueEvaluator::_autoValidate)
        .Field("_onValidate", &IntValueEvaluator::_onValidate)
        .Field("_onPass", &IntValueEvaluator::_onPass)
        .Field("_onFail", &IntValueEvaluator::_onFail)
        .Field("_memberInfoSet", &IntValueEvaluator::_memberInfoSet)
        .Method("Evaluate", &IntValueEvaluator::Evaluate)
        .Method("Validate", &IntValueEvaluator::Validate);
}

} // namespace Tarnwick::Framework
