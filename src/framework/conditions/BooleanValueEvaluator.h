#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class MethodInfo;
class TypeInfo;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// Asks an asset a yes-or-no question by calling one of its registered methods by name, with the
// arguments set in the editor, and invokes `_onPass` when the answer is true, `_onFail` when it is
// false.
//
//     {"$type": "BooleanValueEvaluator", "_assetObject": {"$ref": "values/Unlocks.json"},
//      "_selectedMethodName": "IsUnlocked", "_abstractParameters": [{"_type": "INT", "_intValue": 3}],
//      "_onPass": {"entries": [...]}, "_onFail": {"entries": [...]}}
//
// Registered methods take no argument or one, so a call passes no parameter or one. Without an
// asset, without a method name, or when the asset's type registers no method of that name, the
// answer is `_defaultValue`. It evaluates when enabled while `_evaluateOnEnabled` is set.
class BooleanValueEvaluator final : public Engine::Component {
public:
    class Parameter;

    BooleanValueEvaluator();
    ~BooleanValueEvaluator() override;

    // The arguments are built from `_abstractParameters` on the first call that has an asset and a
    // method name, and kept. A method of that name that cannot take them (another number of
    // arguments, a value it cannot convert) or does not return a flag throws std::invalid_argument
    // naming it, and nothing is invoked.
    void Evaluate() { InvokeMethod(); }
    void InvokeMethod();

    // Registers the record "BooleanValueEvaluator.Parameter" and "BooleanValueEvaluator" with its
    // fields and the methods "Evaluate" and "InvokeMethod".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    bool HasTarget() const { return !_assetObject.IsNone() && !_selectedMethodName.empty(); }
    void BuildParameters();
    bool CallMethod();
    const Engine::MethodInfo& RequireCallable(const Engine::TypeInfo& type, const Engine::MethodInfo& named) const;

    bool _defaultValue = true;
    Engine::Ref<Engine::AssetObject> _assetObject;
    bool _evaluateOnEnabled = false;
    std::string _selectedMethodName;
    Engine::BindableCallbackList<> _onPass;
    Engine::BindableCallbackList<> _onFail;
    std::vector<Parameter> _abstractParameters;
    // Run-time only: the arguments, built on first use.
    std::vector<Engine::Value> _parametersObjects;
    bool _parametersBuilt = false;
};

} // namespace Tarnwick::Framework
