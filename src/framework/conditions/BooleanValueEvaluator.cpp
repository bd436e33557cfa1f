/*
 * Turns the answer of a method called by name into one of two callback lists. InvokeMethod builds
 * the arguments once, gets the answer from CallMethod or the default, then invokes the pass or the
 * fail list. CallMethod looks the name up in the asset's type and has RequireCallable choose a
 * method whose signature fits before calling it. Enabling the component can start the same path.
 */
#include "framework/conditions/BooleanValueEvaluator.h"

#include "engine/callbacks/CallbackPayload.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/conditions/BooleanValueEvaluator.Parameter.h"
#include "framework/listeners/MethodLookup.h"

#include <stdexcept>
#include <typeinfo>

namespace Tarnwick::Framework {

// Constructor and destructor are defined here because the header only declares Parameter, and the
// vector of parameters needs the complete type to create and destroy its elements.
BooleanValueEvaluator::BooleanValueEvaluator() = default;
BooleanValueEvaluator::~BooleanValueEvaluator() = default;

void BooleanValueEvaluator::InvokeMethod()
{
    if (!_parametersBuilt && HasTarget()) {
        BuildParameters();
    }
    // The answer is settled before either list runs, so an exception from the call leaves both
    // untouched.
    const bool outcome = HasTarget() ? CallMethod() : _defaultValue;
    if (outcome) {
        _onPass.Invoke();
    } else {
        _onFail.Invoke();
    }
}

void BooleanValueEvaluator::BuildParameters()
{
    // Clearing first lets a build that was cut short by an exception start over without
    // duplicates.
    _parametersObjects.clear();
    _parametersObjects.reserve(_abstractParameters.size());
    for (const Parameter& parameter : _abstractParameters) {
        _parametersObjects.push_back(parameter.ToValue());
    }
    // Set last, so only a finished build counts. A flag is needed because an empty list can also
    // be a finished build.
    _parametersBuilt = true;
}

bool BooleanValueEvaluator::CallMethod()
{
    // Callers check HasTarget first. The shared pointer keeps the asset alive until the call
    // returns, even if the method drops other references to it.
    const std::shared_ptr<Engine::AssetObject> asset = _assetObject.Lock();
    const Engine::TypeInfo& type = asset->GetTypeInfo();
    // This lookup only tells whether the name exists at all; the method called may be another of
    // the same name that fits the arguments better.
    const Engine::MethodInfo* named = type.FindMethod(_selectedMethodName);
    if (named == nullptr) {
        return _defaultValue;
    }
    const Engine::MethodInfo& method = RequireCallable(type, *named);
    const Engine::Value argument = _parametersObjects.empty() ? Engine::Value() : _parametersObjects.front();
    // The result can be read as a bool without a check because RequireCallable accepts only
    // methods returning exactly bool.
    return *method.Invoke(method.Owner().InstanceOf(*asset), argument).TryGet<bool>();
}

// The method of the evaluator's name that takes as many arguments as it passes and returns a flag.
const Engine::MethodInfo& BooleanValueEvaluator::RequireCallable(const Engine::TypeInfo& type,
                                                                 const Engine::MethodInfo& named) const
{
    const std::size_t count = _parametersObjects.size();
    const auto fits = [count](const Engine::MethodInfo& candidate) {
        // With count 0 the method must take no argument, with count 1 it must take one. The
        // argument's type is not compared here.
        return candidate.HasArgument() == (count == 1) && candidate.ResultType() == typeid(bool);
    };
    // Registered methods take one argument at most.
    const Engine::MethodInfo* method = count > 1 ? nullptr : MethodLookup::Find(type, _selectedMethodName, fits);
    if (method != nullptr) {
        return *method;
    }
    // The message describes the method first found by name, since none of that name fitted.
    const std::string takes = named.HasArgument() ? Engine::CallbackPayload::DescribeType(named.ArgumentType())
                                                  : std::string("no argument");
    throw std::invalid_argument("BooleanValueEvaluator on \"" + GetObjectName() + "\" cannot call " + type.Name() +
                                "." + _selectedMethodName + ": it takes " + takes + " and returns " +
                                Engine::CallbackPayload::DescribeType(named.ResultType()) +
                                ", but the evaluator passes " + std::to_string(count) +
                                " argument(s) and needs a bool");
}

void BooleanValueEvaluator::OnEnable()
{
    if (_evaluateOnEnabled) {
        InvokeMethod();
    }
}

void BooleanValueEvaluator::Register(Engine::TypeRegistry& registry)
{
    Parameter::Register(registry);
    registry.RegisterObject<BooleanValueEvaluator, Engine::Component>("BooleanValueEvaluator")
        .Field("_defaultValue", &BooleanValueEvaluator::_defaultValue)
        .Field("_assetObject", &BooleanValueEvaluator::_assetObject)
        .Field("_evaluateOnEnabled", &BooleanValueEvaluator::_evaluateOnEnabled)
        .Field("_selectedMethodName", &BooleanValueEvaluator::_selectedMethodName)
        .Field("_onPass", &BooleanValueEvaluator::_onPass)
        .Field("_onFail", &BooleanValueEvaluator::_onFail)
        .Field("_abstractParameters", &BooleanValueEvaluator::_abstractParameters)
        .Method("Evaluate", &BooleanValueEvaluator::Evaluate)
        .Method("InvokeMethod", &BooleanValueEvaluator::InvokeMethod);
}

} // namespace Tarnwick::Framework
