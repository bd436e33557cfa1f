#pragma once

#include "framework/services/IService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The current level and the tutorial flag in the current key-value store, under fixed keys, for
// code that holds a plain service rather than an asset. Throws std::logic_error when no store is
// current.
//
// The tutorial flag grew into the set of first steps a player has seen: one bit per step under
// "TUTORIAL" (step 0 is bit 0), so the 1 an older game wrote reads as step 0 (the first one)
// seen and the rest unseen. Only the low FirstStepCount bits count; a negative stored value is
// not one the game writes and reads as nothing seen.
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

    static constexpr int FirstStepCount = 8;
    // The bits of the first steps seen, bounded as above.
    int FirstStepsSeen() const;
    // Whether step `step` has been seen; false for a step outside 0 to FirstStepCount - 1.
    bool DidFirstStep(int step) const;
    // Marks step `step` seen, writing the store only when that changes it (the bits beyond the
    // bound are dropped then). A step outside 0 to FirstStepCount - 1 is ignored.
    void SetDidFirstStep(int step);
    // Forgets every first step: each shows again.
    void ForgetFirstSteps();

    // Registers "LevelService", declared SINGLE for the service container.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
