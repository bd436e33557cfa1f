#pragma once

#include "framework/services/IService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The current level and the tutorial flag in the current key-value store, under fixed keys, for
// code that holds a plain service rather than an asset. Throws std::logic_error when no store is
// current.
class LevelService final : public IService {
public:
    static constexpr const char* Key = "LEVEL";
    static constexpr const char* TutorialKey = "TUTORIAL";

    // The level stored under "LEVEL", 1 when none is or when it is below 1.
    int CurrentLevel() const;
    void SetCurrentLevel(int level);

    // Whether the integer stored under "TUTORIAL" is not 0 (0 when none is); written as 1 or 0.
    bool DidTutorial() const;
    void SetDidTutorial(bool done);

    // Registers "LevelService", declared SINGLE for the service container.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
