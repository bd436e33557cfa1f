/*
 * Turns a comparison between a currency amount and an asset's number into one flag for the bound
 * callbacks. Awake keeps the asset only when it implements IValue<int>, and Validate reads that
 * kept reference, so changing `_valueObject` after Awake has no effect on the comparison.
 */
#include "framework/conditions/CurrencyCondition.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/CurrencyServiceSO.h"

namespace Tarnwick::Framework {

void CurrencyCondition::Validate()
{
    CurrencyServiceSO* currency = _currencyService.Get();
    IValue<int>* value = IntValueObject();
    if (currency == nullptr || value == nullptr) {
        return;
    }
    // The currency is the left operand: 120 coins against a value of 100 with EQUAL_OR_GREATER
    // tests 120 >= 100 and sends true.
    _onValidate.Invoke(Compare(_comparation, currency->CurrentValue(), value->GetValue()));
}

IValue<int>* CurrencyCondition::IntValueObject() const
{
    return dynamic_cast<IValue<int>*>(_intValueObject.Get());
}

void CurrencyCondition::Awake()
{
    // The cast looks at the asset's run-time type, and a null asset fails it as well.
    _intValueObject = dynamic_cast<IValue<int>*>(_valueObject.Get()) != nullptr ? _valueObject : nullptr;
}

void CurrencyCondition::OnEnable()
{
    if (_autoValidate) {
        Validate();
    }
}

void CurrencyCondition::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CurrencyCondition, Engine::Component>("CurrencyCondition")
        .Field("_currencyService", &CurrencyCondition::_currencyService)
        .Field("_valueObject", &CurrencyCondition::_valueObject)
        .Field("_autoValidate", &CurrencyCondition::_autoValidate)
        .Field("_comparation", &CurrencyCondition::_comparation)
        .Field("_onValidate", &CurrencyCondition::_onValidate)
        .Method("Validate", &CurrencyCondition::Validate);
}

} // namespace Tarnwick::Framework
