#pragma once

#include "engine/reflection/MethodSignature.h"
#include "engine/reflection/Value.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Tarnwick::Engine {

class TypeInfo;

// A method of a registered type that data may call by name: no argument or one. The call goes
// through one plain function per method signature (TypeBuilder makes them), which finds the
// member function to call in the method's stored target.
class MethodInfo {
public:
    // Calls `method` on `instance` (a pointer to the owner type). Throws std::invalid_argument
    // when `argument` cannot be converted to the parameter type.
    using InvokeFn = Value (*)(const MethodInfo& method, void* instance, const Value& argument);

    // `target` (`targetSize` bytes) is what the invoke function calls (a member function
    // pointer), copied here; a method calling a function known at compile time has none.
    MethodInfo(std::string name, const TypeInfo* owner, const MethodSignature& signature, InvokeFn invoke,
               const void* target, std::size_t targetSize)
        : _name(std::move(name)), _owner(owner), _hasArgument(signature.hasArgument),
          _argumentType(*signature.argumentType), _resultType(*signature.resultType), _invoke(invoke)
    {
        if (target != nullptr) {
            std::memcpy(_target, target, targetSize < sizeof _target ? targetSize : sizeof _target);
        }
    }
    // The largest target a method can store.
    static constexpr std::size_t MaxTargetSize = 2 * sizeof(void*);

    const std::string& Name() const { return _name; }
    const TypeInfo& Owner() const { return *_owner; }
    bool HasArgument() const { return _hasArgument; }
    std::type_index ArgumentType() const { return _argumentType; }
    std::type_index ResultType() const { return _resultType; }
    bool ReturnsValue() const { return _resultType != std::type_index(typeid(void)); }

    Value Invoke(void* instance, const Value& argument = Value()) const { return _invoke(*this, instance, argument); }

    // The stored target, as the type it was stored with.
    template <class Target>
    Target StoredTarget() const
    {
        Target target;
        std::memcpy(&target, _target, sizeof target);
        return target;
    }

private:
    std::string _name;
    const TypeInfo* _owner;
    bool _hasArgument;
    std::type_index _argumentType;
    std::type_index _resultType;
    InvokeFn _invoke;
    // Large enough for a member function pointer (a function and an adjustment in the Itanium
    // C++ ABI that both toolchains follow).
    alignas(std::max_align_t) unsigned char _target[MaxTargetSize] = {};
};

} // namespace Tarnwick::Engine
