#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

// Board items rely on references set in the editor (a renderer, a bounds area, a colour). A
// missing one is a set-up fault of the content: using it throws std::logic_error naming the
// item's type, its object and the field, instead of following a none reference.
class RequiredReference {
public:
    template <class T>
    static T& Get(const Engine::Ref<T>& reference, const Engine::Component& owner, const char* field)
    {
        T* target = reference.Get();
        if (target == nullptr) {
            Fail(owner, field);
        }
        return *target;
    }

    [[noreturn]] static void Fail(const Engine::Component& owner, const char* field);
};

} // namespace Tarnwick::Game
