#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/conditions/ComparationType.h"
#include "framework/events/BoolBindingEvent.h"
#include "framework/valuestate/IValue.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

class CurrencyServiceSO;

// Compares the player's amount of a currency (L) with a whole number held by an asset (R) and
// invokes `_onValidate` with the outcome. The asset counts only when it implements IValue<int>;
// that is decided when the component is created (`_intValueObject`).
//
//     {"$type": "CurrencyCondition", "_currencyService": {"$ref": "services/Coins.json"},
//      "_valueObject": {"$ref": "values/Price.json"}, "_comparation": "EQUAL_OR_GREATER",
//      "_onValidate": {"entries": [{"target": {"$ref": "#buy"}, "method": "SetIsInteractable", "mode": "payload"}]}}
//
// It validates when enabled while `_autoValidate` is set.
class CurrencyCondition final : public Engine::Component {
public:
    // Does nothing when `_currencyService` is not set or `_valueObject` is no IValue<int> (or is
    // gone since).
    void Validate();

    // Registers "CurrencyCondition" with its fields and the method "Validate" (after the
    // enumeration "ComparationType").
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    IValue<int>* IntValueObject() const;

    Engine::Ref<CurrencyServiceSO> _currencyService;
    Engine::Ref<Engine::AssetObject> _valueObject;
    bool _autoValidate = true;
    ComparationType _comparation = ComparationType::EQUALS;
    BoolBindingEvent _onValidate;
    // Run-time only: `_valueObject` when it implements IValue<int>, set in Awake.
    Engine::Ref<Engine::AssetObject> _intValueObject;
};

} // namespace Tarnwick::Framework
