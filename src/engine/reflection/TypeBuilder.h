/*
 * Turns member pointers and callables into the type-erased entries that lookup by name later
 * calls. The lambdas cast an untyped instance back to T, so callers must pass an address already
 * converted to T. Methods are wrapped so that their argument is converted from a Value and their
 * result packed into one, then all pass through AddMethod. Registering calls change nothing when
 * the builder is not fresh, and return the builder so that they chain.
 */
#pragma once

#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodec.h"

#include <any>
#include <functional>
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

template <class A>
std::remove_cv_t<std::remove_reference_t<A>> ConvertArgument(const Value& argument, const std::string& method)
{
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    // The type is stripped first, so a `const std::string&` parameter is converted into a local
    // std::string. ConvertValue fills an existing object, so the argument type must be default
    // constructible.
    D converted{};
    if (!ConvertValue(argument, converted)) {
        throw std::invalid_argument("method " + method + " cannot take " + argument.Describe());
    }
    return converted;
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

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member)
    {
        // Without this check, registering a type twice would append its fields a second time.
        if (!_fresh) {
            return *this;
        }
        // The address of _info is stored as the field's owner, which ObjectFields uses to convert
        // an object to T before calling these lambdas. Fields live in a deque, so adding more does
        // not move the entries that FindField has already handed out.
        _info._fields.emplace_back(
            std::move(name), &_info, std::type_index(typeid(M)),
            [member](void* instance, const nlohmann::json& json, ContentReader& reader) {
                ValueCodec<M>::Read(static_cast<T*>(instance)->*member, json, reader);
            },
            [member](const void* instance, ContentWriter& writer) {
                return ValueCodec<M>::Write(static_cast<const T*>(instance)->*member, writer);
            },
            [member](void* destination, const void* source, const CloneMap& map) {
                ValueCodec<M>::Copy(static_cast<T*>(destination)->*member, static_cast<const T*>(source)->*member, map);
            },
            [member](const void* instance) { return Value::Of(static_cast<const T*>(instance)->*member); },
            [member](void* instance, const Value& value) {
                // A member that cannot be copy-assigned can still be registered. The constexpr
                // branch keeps ConvertValue from being instantiated for it, and setting it from a
                // Value reports false.
                if constexpr (std::is_copy_assignable_v<M>) {
                    return ConvertValue(value, static_cast<T*>(instance)->*member);
                } else {
                    (void)instance;
                    (void)value;
                    return false;
                }
            },
            [member](const void* instance) -> const void* { return &(static_cast<const T*>(instance)->*member); });
        return *this;
    }

    // A member function with no parameter or one.
    template <class F, class = std::enable_if_t<std::is_member_function_pointer_v<F>>>
    TypeBuilder& Method(std::string name, F function)
    {
        using Traits = Detail::MethodTraits<F>;
        using R = typename Traits::Result;
        using A = typename Traits::Argument;
        // The wrapper without an argument ignores the Value and the method name, but keeps the
        // three parameters because AddMethod calls both forms alike.
        if constexpr (std::is_void_v<A>) {
            return AddMethod<R, void>(std::move(name), [function](T& self, const Value&, const std::string&) {
                return Detail::CallAndWrap<R>([&] { return (self.*function)(); });
            });
        } else {
            return AddMethod<R, A>(std::move(name), [function](T& self, const Value& argument, const std::string& method) {
                // The converted argument is a local passed as an lvalue. A method that takes a
                // non-const reference therefore changes this local, not the caller's Value.
                auto converted = Detail::ConvertArgument<A>(argument, method);
                return Detail::CallAndWrap<R>([&] { return (self.*function)(converted); });
            });
        }
    }

    // A callable taking the instance and no argument or one: for properties and small adapters.
    template <class R, class A = void, class F>
    TypeBuilder& MethodFn(std::string name, F function)
    {
        // R and A are given by the caller because they cannot be read off an arbitrary callable:
        // MethodFn<int> suits a getter returning int, and MethodFn<void, float> a setter taking a
        // float.
        if constexpr (std::is_void_v<A>) {
            return AddMethod<R, void>(std::move(name), [function](T& self, const Value&, const std::string&) {
                return Detail::CallAndWrap<R>([&] { return function(self); });
            });
        } else {
            return AddMethod<R, A>(std::move(name), [function](T& self, const Value& argument, const std::string& method) {
                auto converted = Detail::ConvertArgument<A>(argument, method);
                return Detail::CallAndWrap<R>([&] { return function(self, converted); });
            });
        }
    }

    // Editor hooks: after an edit, and just before the asset is saved.
    template <class F>
    TypeBuilder& OnEdit(F hook)
    {
        if (_fresh) {
            // The cast is unchecked, so the hook must be run on an object that is a T. There is
            // one slot per type: a second OnEdit on the same builder replaces the first hook.
            _info._onEdit = [hook](Object& object) { hook(static_cast<T&>(object)); };
        }
        return *this;
    }
    template <class F>
    TypeBuilder& BeforeSave(F hook)
    {
        if (_fresh) {
            // The same rules hold as for the edit hook: an unchecked cast, and the last hook given
            // is kept.
            _info._beforeSave = [hook](Object& object) { hook(static_cast<T&>(object)); };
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
    template <class R, class A, class Call>
    TypeBuilder& AddMethod(std::string name, Call call)
    {
        if (!_fresh) {
            return *this;
        }
        // References and const are dropped, so a `const float&` parameter is recorded as float. A
        // method without a parameter is recorded as void.
        std::type_index argumentType = std::is_void_v<A> ? std::type_index(typeid(void))
                                                         : std::type_index(typeid(std::remove_cv_t<std::remove_reference_t<
                                                               std::conditional_t<std::is_void_v<A>, int, A>>>));
        // The name is copied before it is moved into the entry, since the lambda needs its own
        // copy for conversion errors.
        std::string methodName = name;
        // typeid ignores references and top-level const, so a method returning `const
        // std::string&` has std::string as its result type.
        _info._methods.emplace_back(std::move(name), &_info, !std::is_void_v<A>, argumentType, std::type_index(typeid(R)),
                                    [call, methodName](void* instance, const Value& argument) {
                                        return call(*static_cast<T*>(instance), argument, methodName);
                                    });
        return *this;
    }

    // The registry holds each TypeInfo through a unique_ptr, so this reference stays valid when
    // further types are added.
    TypeInfo& _info;
    bool _fresh;
};

} // namespace Tarnwick::Engine
