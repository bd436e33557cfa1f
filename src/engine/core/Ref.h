#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Tarnwick::Engine {

// A reference that never dangles.
//
// Pointing at an engine Object (scene object, component, asset), it does not own the target: it
// reads as none once the target is destroyed or freed. Pointing at a plain object (one that does
// not derive from Object, such as a run-time Block), it shares ownership of it. Both kinds can sit
// behind the same interface type, so a grid of Ref<IBlock> can hold a scene component and a plain
// block side by side. Liveness is O(1): an expiry check and a flag read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::shared_ptr<U>& target)
    {
        Assign(std::shared_ptr<T>(target));
    }

    // From a raw pointer to an object that is already owned by a shared_ptr: an engine Object
    // (found through shared_from_this). A raw pointer to a plain object cannot be adopted.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target)
    {
        if (target == nullptr) {
            return;
        }
        const Object* object = AsObject(target);
        if (object == nullptr) {
            return;
        }
        std::shared_ptr<const Object> owner = object->weak_from_this().lock();
        if (!owner) {
            return;
        }
        T* typed = target;
        _weak = std::shared_ptr<T>(std::const_pointer_cast<Object>(owner), typed);
        _object = object;
        _raw = typed;
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other)
    {
        CopyFrom(other, static_cast<T*>(other.Get()));
    }

    // The target, or nullptr when there is none or it was destroyed.
    T* Get() const
    {
        if (_strong) {
            return _strong.get();
        }
        if (_object == nullptr || _weak.expired() || _object->IsDestroyed()) {
            return nullptr;
        }
        return _raw;
    }

    // Keeps the target alive for the caller's scope (for code that may destroy it meanwhile).
    std::shared_ptr<T> Lock() const
    {
        if (_strong) {
            return _strong;
        }
        if (Get() == nullptr) {
            return nullptr;
        }
        return _weak.lock();
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    // True when the reference was set to something, even if that target is gone now.
    bool WasAssigned() const { return _strong != nullptr || _object != nullptr; }

    void Reset() { *this = Ref(); }

    // A reference to the same target as another type, or none when the target is not one.
    template <class U>
    Ref<U> As() const
    {
        Ref<U> result;
        if (T* target = Get()) {
            if (U* cast = dynamic_cast<U*>(target)) {
                result.CopyFrom(*this, cast);
            }
        }
        return result;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Identity() == b.Identity(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class>
    friend class Ref;

    template <class U>
    static const Object* AsObject(U* target)
    {
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(target);
        } else if constexpr (std::is_polymorphic_v<U>) {
            return dynamic_cast<const Object*>(target);
        } else {
            return nullptr;
        }
    }

    // The object address used for equality: two references are equal when they lead to the same
    // live target, whatever interface they see it through.
    const void* Identity() const
    {
        T* target = Get();
        if (target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(target);
        } else {
            return target;
        }
    }

    void Assign(std::shared_ptr<T> target)
    {
        if (!target) {
            return;
        }
        const Object* object = AsObject(target.get());
        if (object != nullptr) {
            _object = object;
            _raw = target.get();
            _weak = target;
        } else {
            _strong = std::move(target);
        }
    }

    template <class U, class V>
    void CopyFrom(const Ref<U>& other, V* cast)
    {
        if (other._strong) {
            _strong = std::shared_ptr<T>(other._strong, cast);
        } else if (other._object != nullptr) {
            std::shared_ptr<U> locked = other._weak.lock();
            if (locked) {
                _weak = std::shared_ptr<T>(locked, cast);
                _object = other._object;
                _raw = cast;
            }
        }
    }

    std::shared_ptr<T> _strong;
    std::weak_ptr<T> _weak;
    const Object* _object = nullptr;
    T* _raw = nullptr;
};

// Makes a Ref from an owning shared_ptr with the target type deduced.
template <class T>
Ref<T> MakeRef(const std::shared_ptr<T>& target)
{
    return Ref<T>(target);
}

} // namespace Tarnwick::Engine
