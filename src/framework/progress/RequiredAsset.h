#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Tarnwick::Engine {
class AssetObject;
}

namespace Tarnwick::Framework {

// Services and commands rely on references set in the asset editor. A missing one is a set-up
// fault of the content: using it throws std::logic_error naming the asset and the field, instead
// of following a none reference.
class RequiredAsset {
public:
    template <class T>
    static T& Get(const Engine::Ref<T>& reference, const Engine::AssetObject& owner, const char* field)
    {
        T* target = reference.Get();
        if (target == nullptr) {
            FailMissing(owner, field);
        }
        return *target;
    }

    // How errors and logs name an asset: its registered type, its name and, when it was loaded
    // from content, its path: LevelCompletedCommandSO "Completed" (commands/Completed.json).
    static std::string Describe(const Engine::AssetObject& asset);

private:
    [[noreturn]] static void FailMissing(const Engine::AssetObject& owner, const char* field);
};

} // namespace Tarnwick::Framework
