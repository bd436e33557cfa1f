#pragma once

#include "engine/core/Object.h"
#include "engine/reflection/CompiledTypeName.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodec.h"

#include <any>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Tarnwick::Engine {

namespace Detail {
// Splits a member function pointer type into its result and argument. The general template stays
// undefined, so a method with two parameters does not compile. Nor does a noexcept one, because
// noexcept is part of the function type and no specialisation names it.
template <class T>
struct MethodTraits;

template <class C, class R>
struct MethodTraits<R (C::*)()> {
    using Result = R;
    using Argument = void;
};
// Constness makes no difference to the result or argument, so the const forms inherit both from
// the plain ones.
template <class C, class R>
struct MethodTraits<R (C::*)() const> : MethodTraits<R (C::*)()> {};
template <class C, class R, class A>
struct MethodTraits<R (C::*)(A)> {
    using Result = R;
    using Argument = A;
};
template <class C, class R, class A>
struct MethodTraits<R (C::*)(A) const> : MethodTraits<R (C::*)(A)> {};

template <class R, class Call>
Value CallAndWrap(Call&& call)
{
    // A void result cannot be passed on as an expression, so such a call runs for its effect and
    // yields an empty Value. A branch on R at run time would not compile.
    if constexpr (std::is_void_v<R>) {
        call();
        return Value();
    } else {
        return Value::Of(call());
    }
}

// Throws std::invalid_argument: `method` cannot take `argument` (out of line, shared by all).
[[noreturn]] void ThrowUnconvertibleArgument(const std::string& method, const Value& argument);

template <class A>
std::remove_cv_t<std::remove_reference_t<A>> ConvertArgument(const Value& argument, const std::string& method)
{
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    D converted{};
    if (!ConvertValue(argument, converted)) {
        ThrowUnconvertibleArgument(method, argument);
    }
    return converted;
}

// The operations table of one field value type.
template <class M>
struct FieldOperationsOf {
    static void Read(void* value, const nlohmann::json& json, ContentReader& reader)
    {
        ValueCodec<M>::Read(*static_cast<M*>(value), json, reader);
    }
    static nlohmann::json Write(const void* value, ContentWriter& writer)
    {
        return ValueCodec<M>::Write(*static_cast<const M*>(value), writer);
    }
    static void Copy(void* destination, const void* source, const CloneMap& map)
    {
        ValueCodec<M>::Copy(*static_cast<M*>(destination), *static_cast<const M*>(source), map);
    }
    static Value Get(const void* value) { return Value::Of(*static_cast<const M*>(value)); }
    static bool Set(void* value, const Value& from)
    {
        if constexpr (std::is_copy_assignable_v<M>) {
            return ConvertValue(from, *static_cast<M*>(value));
        } else {
            (void)value;
            (void)from;
            return false;
        }
    }
    static constexpr FieldOperations table{&typeid(M), CompiledTypeName<M>(), &Read, &Write, &Copy, &Get, &Set};
};

// The byte offset of a data member inside its class. The Itanium C++ ABI, which g++ and clang
// follow on every target here (WebAssembly included), represents a pointer to data member as
// exactly that offset, held in a ptrdiff_t.
template <class T, class M>
std::ptrdiff_t MemberOffset(M T::*member)
{
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t), "a pointer to data member is an offset");
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return offset;
}

// Calls a registered member function: the pointer stored in the MethodInfo.
template <class T, class F>
Value InvokeMember(const MethodInfo& method, void* instance, const Value& argument)
{
    using R = typename MethodTraits<F>::Result;
    using A = typename MethodTraits<F>::Argument;
    T& self = *static_cast<T*>(instance);
    const F function = method.StoredTarget<F>();
    if constexpr (std::is_void_v<A>) {
        (void)argument;
        return CallAndWrap<R>([&] { return (self.*function)(); });
    } else {
        auto converted = ConvertArgument<A>(argument, method.Name());
        return CallAndWrap<R>([&] { return (self.*function)(converted); });
    }
}

// Calls a registered function object without state (a lambda without captures), made anew for
// the call from its type.
template <class T, class R, class A, class F>
Value InvokeStateless(const MethodInfo& method, void* instance, const Value& argument)
{
    T& self = *static_cast<T*>(instance);
    const F function{};
    if constexpr (std::is_void_v<A>) {
        (void)method;
        (void)argument;
        return CallAndWrap<R>([&] { return function(self); });
    } else {
        auto converted = ConvertArgument<A>(argument, method.Name());
        return CallAndWrap<R>([&] { return function(self, converted); });
    }
}

template <class T, class F>
void RunStatelessHook(Object& object)
{
    const F hook{};
    hook(static_cast<T&>(object));
}

// Registered callables are made when called, from their type alone, so they must carry no state.
template <class F>
constexpr bool IsStateless = std::is_empty_v<F> && std::is_default_constructible_v<F>;

// The signature constant of methods taking A (void: nothing) and returning R.
template <class R, class A>
struct MethodSignatureOf {
    using Argument = std::conditional_t<std::is_void_v<A>, void, std::remove_cv_t<std::remove_reference_t<A>>>;
    static constexpr MethodSignature value{!std::is_void_v<A>, &typeid(Argument), CompiledTypeName<Argument>(),
                                           &typeid(R), CompiledTypeName<R>()};
};

// How a registered object type is made, and seen from an Object, through plain functions.
template <class T>
std::shared_ptr<Object> MakeRegisteredObject()
{
    return OwnObject(new T());
}
template <class T>
void* RegisteredObjectAddress(Object* object)
{
    return static_cast<void*>(static_cast<T*>(object));
}
template <class T>
bool IsRegisteredObject(const Object* object)
{
    return dynamic_cast<const T*>(object) != nullptr;
}
} // namespace Detail

// Fluent registration of one type's fields, methods and hooks:
//
//     registry.RegisterObject<BoardSpot, BoardTile>("BoardSpot")
//         .Field("_bounds", &BoardSpot::_bounds)
//         .Method("SetHighlightState", &BoardSpot::SetHighlightState);
//
//     registry.RegisterClass<LevelService>("LevelService")
//         .Attribute(ServiceAttribute(ServiceType::SINGLE));
//
// A builder over a type that was registered before adds nothing (registration is idempotent).
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, bool fresh) : _info(info), _fresh(fresh) {}

    // Each member adds one call to a function shared by all types: registration code stays small.
    template <class M>
    TypeBuilder& Field(std::string_view name, M T::*member)
    {
        if (_fresh) {
            _info.AddField(name, Detail::FieldOperationsOf<M>::table, Detail::MemberOffset(member));
        }
        return *this;
    }

    // A member function with no parameter or one.
    template <class F, class = std::enable_if_t<std::is_member_function_pointer_v<F>>>
    TypeBuilder& Method(std::string_view name, F function)
    {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= MethodInfo::MaxTargetSize,
                      "a method's target is a member function pointer");
        using Traits = Detail::MethodTraits<F>;
        if (_fresh) {
            _info.AddMethod(name, Detail::MethodSignatureOf<typename Traits::Result, typename Traits::Argument>::value,
                            &Detail::InvokeMember<T, F>, &function, sizeof function);
        }
        return *this;
    }

    // A lambda without captures taking the instance and no argument or one: for properties and
    // small adapters.
    template <class R, class A = void, class F>
    TypeBuilder& MethodFn(std::string_view name, F)
    {
        static_assert(Detail::IsStateless<F>, "MethodFn takes a lambda without captures");
        if (_fresh) {
            _info.AddMethod(name, Detail::MethodSignatureOf<R, A>::value, &Detail::InvokeStateless<T, R, A, F>, nullptr, 0);
        }
        return *this;
    }

    // Editor hooks: after an edit, and just before the asset is saved.
    // Each takes a lambda without captures.
    template <class F>
    TypeBuilder& OnEdit(F)
    {
        static_assert(Detail::IsStateless<F>, "OnEdit takes a lambda without captures");
        if (_fresh) {
            _info._onEdit = &Detail::RunStatelessHook<T, F>;
        }
        return *this;
    }
    template <class F>
    TypeBuilder& BeforeSave(F)
    {
        static_assert(Detail::IsStateless<F>, "BeforeSave takes a lambda without captures");
        if (_fresh) {
            _info._beforeSave = &Detail::RunStatelessHook<T, F>;
        }
        return *this;
    }

    // A type-level declaration, found again with TypeInfo::FindAttribute<A>. A type holds one
    // attribute of each attribute type: declaring another of the same type replaces it.
    template <class A>
    TypeBuilder& Attribute(A attribute)
    {
        if (!_fresh) {
            return *this;
        }
        for (std::any& existing : _info._attributes) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // it serves as the type test. Declaring an attribute type twice leaves one entry
            // holding the second value.
            if (std::any_cast<A>(&existing) != nullptr) {
                existing = std::move(attribute);
                return *this;
            }
        }
        _info._attributes.emplace_back(std::move(attribute));
        return *this;
    }

    const TypeInfo& Info() const { return _info; }

private:
    // The registry holds each TypeInfo through a unique_ptr, so this reference stays valid when
    // further types are added.
    TypeInfo& _info;
    bool _fresh;
};

} // namespace Tarnwick::Engine
