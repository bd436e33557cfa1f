#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

// Board items rely on references set in the editor (a renderer, a bounds area, a drop parent). A
// missing one is a set-up fault of the content: using it throws std::logic_error naming the
// item's type, its object and the field, instead of following a none reference. Plain items say
// the same of a transform that has been destroyed since they were given it.
class RequiredReference {
public:
    template <class T>
    static T& Get(const Engine::Ref<T>& reference, const Engine::Component& owner, const char* field)
    {
        T* target = reference.Get();
        if (target == nullptr) {
            FailMissing(owner, field);
        }
        return *target;
    }

    // `what` names the target for the error ("the transform of this block").
    template <class T>
    static T& GetLive(const Engine::Ref<T>& reference, const char* what)
    {
        T* target = reference.Get();
        if (target == nullptr) {
            FailDestroyed(what);
        }
        return *target;
    }

private:
    [[noreturn]] static void FailMissing(const Engine::Component& owner, const char* field);
    [[noreturn]] static void FailDestroyed(const char* what);
};

} // namespace Tarnwick::Game
