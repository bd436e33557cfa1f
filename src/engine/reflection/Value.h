#pragma once

#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Tarnwick::Engine {

// A value of any type, as it travels through name-based calls: the payload handed to a method
// that content binds, a constant argument read from content, or a field read by name.
//
// References to engine objects (Ref<U>, std::shared_ptr<U>, U*) are stored as Ref<Object>, so a
// method taking any of those forms can receive them whatever form they were given in.
class Value {
public:
    Value() = default;

    template <class T>
    static Value Of(T value)
    {
        Value result;
        result.Store(std::move(value));
        return result;
    }

    bool IsEmpty() const { return !_value.has_value(); }
    std::type_index Type() const { return _value.has_value() ? std::type_index(_value.type()) : typeid(void); }

    // The stored value when it is exactly a T (object references: Ref<Object>).
    template <class T>
    const T* TryGet() const
    {
        return std::any_cast<T>(&_value);
    }

    bool TryGetInteger(std::int64_t& out) const;
    bool TryGetNumber(double& out) const;
    bool TryGetBool(bool& out) const;
    bool TryGetString(std::string& out) const;
    Ref<Object> GetObject() const;

    // A short description for error messages ("int 5", "string \"x\"", "object Red").
    std::string Describe() const;

private:
    template <class T>
    void Store(T value)
    {
        using D = std::decay_t<T>;
        if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
            _value = Ref<Object>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(value));
        } else if constexpr (IsObjectRef<D>::value) {
            _value = Ref<Object>(value);
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            _value = std::string(value);
        } else {
            _value = std::move(value);
        }
    }

    template <class T>
    struct IsObjectRef : std::false_type {};
    template <class U>
    struct IsObjectRef<Ref<U>> : std::bool_constant<std::is_base_of_v<Object, U>> {};
    template <class U>
    struct IsObjectRef<std::shared_ptr<U>> : std::bool_constant<std::is_base_of_v<Object, U>> {};

    std::any _value;
};

namespace Detail {
template <class T>
struct RefTarget {
    using type = void;
};
template <class U>
struct RefTarget<Ref<U>> {
    using type = U;
};
template <class U>
struct RefTarget<std::shared_ptr<U>> {
    using type = U;
};
template <class U>
struct RefTarget<U*> {
    using type = U;
};
} // namespace Detail

template <class T>
bool ConvertObjectValue(const Value& value, T& out)
{
    using Target = typename Detail::RefTarget<T>::type;
    if constexpr (std::is_void_v<Target>) {
        (void)value;
        (void)out;
        return false;
    } else {
        if (value.IsEmpty()) {
            out = T{};
            return true;
        }
        const Ref<Object>* object = value.TryGet<Ref<Object>>();
        if (object == nullptr) {
            return false;
        }
        if (object->IsNone()) {
            out = T{};
            return true;
        }
        Ref<Target> cast = object->template As<Target>();
        if (cast.IsNone()) {
            return false;
        }
        if constexpr (std::is_pointer_v<T>) {
            out = cast.Get();
        } else if constexpr (std::is_same_v<T, Ref<Target>>) {
            out = cast;
        } else {
            out = cast.Lock();
        }
        return true;
    }
}

// Converts a Value to the type a method or field expects. Numbers convert between arithmetic and
// enumeration types, object references down-cast to the expected class (failing when the object is
// not one), texts stay texts. Returns false when the value cannot become a T.
template <class T>
bool ConvertValue(const Value& value, T& out)
{
    using D = std::remove_cv_t<std::remove_reference_t<T>>;
    if (const D* exact = value.TryGet<D>()) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_same_v<D, bool>) {
        return value.TryGetBool(out);
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        std::int64_t integer = 0;
        if (!value.TryGetInteger(integer)) {
            return false;
        }
        out = static_cast<D>(integer);
        return true;
    } else if constexpr (std::is_floating_point_v<D>) {
        double number = 0;
        if (!value.TryGetNumber(number)) {
            return false;
        }
        out = static_cast<D>(number);
        return true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        return value.TryGetString(out);
    } else {
        return ConvertObjectValue(value, out);
    }
}

} // namespace Tarnwick::Engine
