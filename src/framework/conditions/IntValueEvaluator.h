#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/conditions/ComparationType.h"
#include "framework/conditions/MemberInfoSet.h"
#include "framework/events/BoolBindingEvent.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Compares a whole number read by name from an asset with `_value`, and tells the scene the
// outcome without code: `_onValidate` with the outcome, then `_onPass` or `_onFail`.
//
//     {"$type": "IntValueEvaluator", "_valueObject": {"$ref": "services/LevelService.json"},
//      "_memberInfoSet": {"memberType": "PROPERTY", "memberName": "CurrentLevel"},
//      "_comparation": "EQUAL_OR_GREATER", "_value": 5,
//      "_onPass": {"entries": [{"target": {"$ref": "#bonus"}, "method": "SetActive", "mode": "bool", "value": true}]}}
//
// It evaluates when enabled while `_autoValidate` is set.
class IntValueEvaluator final : public Engine::Component {
public:
    // Reads the member (L), compares it with `_value` (R) by `_comparation` and invokes the lists.
    // Throws std::invalid_argument, invoking nothing, when `_valueObject` is not set, the member is
    // not registered, or its value is not of a whole number type or does not fit an int.
    void Evaluate();
    void Validate() { Evaluate(); }

    // Registers "IntValueEvaluator" with its fields and the methods "Evaluate" and "Validate"
    // (after the enumeration "ComparationType" and the record "MemberInfoSet").
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    int ReadLeftOperand();

    Engine::Ref<Engine::AssetObject> _valueObject;
    ComparationType _comparation = ComparationType::EQUALS;
    int _value = 0;
    bool _autoValidate = true;
    BoolBindingEvent _onValidate;
    Engine::BindableCallbackList<> _onPass;
    Engine::BindableCallbackList<> _onFail;
    MemberInfoSet _memberInfoSet;
};

} // namespace Tarnwick::Framework
