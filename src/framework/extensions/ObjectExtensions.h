#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>

namespace Tarnwick::Framework {

// Presence tests and optional calls over object references, so that a destroyed engine object
// counts as absent before an optional call.
//
// An Engine::Ref reads as none once its target is destroyed; a std::shared_ptr keeps a destroyed
// engine object in memory, so its target's destroyed state is checked as well. A raw pointer
// cannot tell a destroyed or freed target from a live one: SafeNull refuses it.
class ObjectExtensions {
public:
    // The reference when it leads to a live object, else an empty reference.
    template <class T>
    static Engine::Ref<T> SafeNull(const Engine::Ref<T>& obj)
    {
        return IsPresent(obj) ? obj : Engine::Ref<T>();
    }

    template <class T>
    static std::shared_ptr<T> SafeNull(const std::shared_ptr<T>& obj)
    {
        return IsPresent(obj) ? obj : nullptr;
    }

    template <class T>
    static T* SafeNull(T* obj) = delete;

    template <class TReference>
    static TReference SafeNullPropagation(const TReference& obj)
    {
        return SafeNull(obj);
    }

    // Calls action(obj) when the action is present.
    template <class T, class TAction>
    static void Do(T&& obj, const TAction& action)
    {
        if (IsPresent(action)) {
            action(obj);
        }
    }

    // Calls action(obj) when both the object and the action are present. A reference is present
    // when it leads to a live object, a raw pointer when it is not null; a value that cannot be
    // tested (a lambda, a plain record) is always present.
    template <class T, class TAction>
    static void DoWith(T&& obj, const TAction& action)
    {
        if (IsPresent(obj) && IsPresent(action)) {
            action(obj);
        }
    }

private:
    template <class T>
    static bool IsPresent(const Engine::Ref<T>& reference)
    {
        return static_cast<bool>(reference);
    }

    template <class T>
    static bool IsPresent(const std::shared_ptr<T>& reference)
    {
        if (!reference) {
            return false;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            const auto* object = dynamic_cast<const Engine::Object*>(reference.get());
            return object == nullptr || !object->IsDestroyed();
        } else {
            return true;
        }
    }

    template <class T>
    static bool IsPresent(const T& value)
    {
        if constexpr (std::is_constructible_v<bool, const T&>) {
            return static_cast<bool>(value);
        } else {
            return true;
        }
    }
};

} // namespace Tarnwick::Framework
