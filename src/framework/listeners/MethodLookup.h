#pragma once

#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeInfo.h"

#include <string_view>

namespace Tarnwick::Framework {

// Finds a method that data may call by its name, through the registered types: content names
// methods as text, and only what a type registers can be reached.
class MethodLookup {
public:
    // The method named `name` of `type` or one of its bases (the most derived first) for which
    // `fits(method)` holds, or nullptr. Types may register several methods under one name (with
    // and without a parameter), so the test picks the one the caller can call.
    template <class Fits>
    static const Engine::MethodInfo* Find(const Engine::TypeInfo& type, std::string_view name, Fits&& fits)
    {
        for (const Engine::TypeInfo* owner = &type; owner != nullptr; owner = owner->Base()) {
            for (const Engine::MethodInfo& method : owner->OwnMethods()) {
                if (method.Name() == name && fits(method)) {
                    return &method;
                }
            }
        }
        return nullptr;
    }
};

} // namespace Tarnwick::Framework
