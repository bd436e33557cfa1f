#pragma once

#include "engine/reflection/Value.h"

#include <functional>
#include <string>
#include <typeindex>

namespace Tarnwick::Engine {

class TypeInfo;

// A method of a registered type that data may call by name: no argument or one.
class MethodInfo {
public:
    // Calls the method on `instance` (a pointer to the owner type). Throws std::invalid_argument
    // when `argument` cannot be converted to the parameter type.
    using InvokeFn = std::function<Value(void* instance, const Value& argument)>;

    MethodInfo(std::string name, const TypeInfo* owner, bool hasArgument, std::type_index argumentType,
               std::type_index resultType, InvokeFn invoke)
        : _name(std::move(name)), _owner(owner), _hasArgument(hasArgument), _argumentType(argumentType),
          _resultType(resultType), _invoke(std::move(invoke))
    {
    }

    const std::string& Name() const { return _name; }
    const TypeInfo& Owner() const { return *_owner; }
    bool HasArgument() const { return _hasArgument; }
    std::type_index ArgumentType() const { return _argumentType; }
    std::type_index ResultType() const { return _resultType; }
    bool ReturnsValue() const { return _resultType != std::type_index(typeid(void)); }

    Value Invoke(void* instance, const Value& argument = Value()) const { return _invoke(instance, argument); }

private:
    std::string _name;
    const TypeInfo* _owner;
    bool _hasArgument;
    std::type_index _argumentType;
    std::type_index _resultType;
    InvokeFn _invoke;
};

} // namespace Tarnwick::Engine
