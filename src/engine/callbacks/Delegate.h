#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Tarnwick::Engine {

template <typename Signature>
class Delegate;

// A callable made of a target (an object pointer, null for free functions) and a function:
//
//   Delegate<void(int)>::Bind<&Foo::Bar>(&foo)        member function on a target object
//   Delegate<void(int)>::Bind<&Baz>()                 free function, no target
//   Delegate<void(int)>::FromCallable([](int) {...})  any callable, lambdas included
//
// Two delegates are equal when they bind the same target and the same member function, or the
// same free function. A member is identified by the member pointer itself and the target is
// stored as a pointer to the member's class, so binding through a derived or a const pointer
// compares equal to binding through the class pointer. A delegate made from a callable equals
// only its copies: binding the same lambda twice gives two different delegates, so whoever wants
// to remove it later keeps the delegate. Two empty delegates are equal.
//
// The delegate never owns its target. Copying never allocates; copies of a callable-bound
// delegate share the one stored callable (and its state).
template <typename R, typename... Args>
class Delegate<R(Args...)> {
    template <typename Pointer>
    struct MemberTraits;

    template <typename Member, typename Class>
    struct MemberTraits<Member Class::*> {
        using ClassType = Class;
    };

    template <auto Method>
    using MethodClass = typename MemberTraits<decltype(Method)>::ClassType;

public:
    Delegate() = default;

    template <auto Function>
        requires(!std::is_member_function_pointer_v<decltype(Function)> &&
                 std::is_invocable_r_v<R, decltype(Function), Args...>)
    static Delegate Bind()
    {
        return Delegate(nullptr, &identityTag<Function>, &CallFree<Function>, nullptr);
    }

    // Throws std::invalid_argument when the target is null.
    template <auto Method>
        requires std::is_member_function_pointer_v<decltype(Method)> &&
                 std::is_invocable_r_v<R, decltype(Method), MethodClass<Method>*, Args...>
    static Delegate Bind(MethodClass<Method>* target)
    {
        return BindMember<Method>(target);
    }

    template <auto Method>
        requires std::is_member_function_pointer_v<decltype(Method)> &&
                 std::is_invocable_r_v<R, decltype(Method), const MethodClass<Method>*, Args...>
    static Delegate Bind(const MethodClass<Method>* target)
    {
        return BindMember<Method>(target);
    }

    // Stores a copy of the callable. Throws std::invalid_argument for a null function pointer.
    template <typename Callable>
        requires std::is_invocable_r_v<R, std::decay_t<Callable>&, Args...>
    static Delegate FromCallable(Callable&& callable)
    {
        using Stored = std::decay_t<Callable>;
        if constexpr (std::is_pointer_v<Stored>) {
            if (callable == nullptr) {
                throw std::invalid_argument("Delegate::FromCallable: the function pointer is null");
            }
        }
        auto state = std::make_shared<Stored>(std::forward<Callable>(callable));
        const void* identity = state.get();
        return Delegate(nullptr, identity, &CallStored<Stored>, std::move(state));
    }

    // Calls the function. Throws std::bad_function_call on an empty delegate.
    R operator()(Args... args) const
    {
        if (_call == nullptr) {
            throw std::bad_function_call();
        }
        return _call(_target, _state.get(), std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _call != nullptr; }

    // The bound object; null for free functions, callables and the empty delegate.
    const void* Target() const { return _target; }

    friend bool operator==(const Delegate& left, const Delegate& right)
    {
        return left._target == right._target && left._identity == right._identity;
    }

private:
    using Call = R (*)(const void* target, void* state, Args... args);

    // One distinct object per bound function; its address is the function's identity. A data
    // address rather than the call stub's address, because identical stubs may be folded.
    template <auto Function>
    static inline char identityTag = 0;

    Delegate(const void* target, const void* identity, Call call, std::shared_ptr<void> state)
        : _target(target), _identity(identity), _call(call), _state(std::move(state))
    {
    }

    template <auto Method, typename TargetPointer>
    static Delegate BindMember(TargetPointer target)
    {
        if (target == nullptr) {
            throw std::invalid_argument("Delegate::Bind: the target object is null");
        }
        return Delegate(target, &identityTag<Method>, &CallMember<Method, TargetPointer>, nullptr);
    }

    template <auto Function>
    static R CallFree(const void*, void*, Args... args)
    {
        return static_cast<R>(std::invoke(Function, std::forward<Args>(args)...));
    }

    template <auto Method, typename TargetPointer>
    static R CallMember(const void* target, void*, Args... args)
    {
        // The const is cast away only for targets that were bound through a non-const pointer.
        auto* typed = static_cast<TargetPointer>(const_cast<void*>(target));
        return static_cast<R>(std::invoke(Method, typed, std::forward<Args>(args)...));
    }

    template <typename Stored>
    static R CallStored(const void*, void* state, Args... args)
    {
        return static_cast<R>(std::invoke(*static_cast<Stored*>(state), std::forward<Args>(args)...));
    }

    const void* _target = nullptr;
    const void* _identity = nullptr;
    Call _call = nullptr;
    std::shared_ptr<void> _state;
};

} // namespace Tarnwick::Engine
