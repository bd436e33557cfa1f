/*
 * Reads and writes the level and the first-step bits straight through the current key-value store,
 * keeping no copy, so each call sees what was last stored. The tutorial flag and the step bits
 * share one integer, so writing either changes what the other reads.
 */
#include "framework/progress/LevelService.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/services/ServiceAttribute.h"
#include "framework/valuestate/KeyValueStores.h"

#include <algorithm>

namespace Tarnwick::Framework {

int LevelService::CurrentLevel() const
{
    // Levels count from 1: a stored number below that reads as 1.
    return std::max(1, KeyValueStores::Current().GetInt(Key, 1));
}

void LevelService::SetCurrentLevel(int level)
{
    KeyValueStores::Current().SetInt(Key, level);
}

bool LevelService::DidTutorial() const
{
    // Any step seen counts: a stored 4 (step 2 alone) gives true.
    return KeyValueStores::Current().GetInt(TutorialKey, 0) != 0;
}

void LevelService::SetDidTutorial(bool done)
{
    // Replaces the whole integer, so bits of steps 1 and up are cleared either way.
    KeyValueStores::Current().SetInt(TutorialKey, done ? 1 : 0);
}

int LevelService::FirstStepsSeen() const
{
    const int stored = KeyValueStores::Current().GetInt(TutorialKey, 0);
    // The mask is 255 for 8 steps: a stored 259 (256 + 3) reads as 3, steps 0 and 1.
    return stored < 0 ? 0 : stored & ((1 << FirstStepCount) - 1);
}

bool LevelService::DidFirstStep(int step) const
{
    return step >= 0 && step < FirstStepCount && (FirstStepsSeen() & (1 << step)) != 0;
}

void LevelService::SetDidFirstStep(int step)
{
    if (step < 0 || step >= FirstStepCount || DidFirstStep(step)) {
        return;
    }
    KeyValueStores::Current().SetInt(TutorialKey, FirstStepsSeen() | (1 << step));
}

void LevelService::ForgetFirstSteps()
{
    KeyValueStores::Current().DeleteKey(TutorialKey);
}

void LevelService::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterClass<LevelService>("LevelService").Attribute(ServiceAttribute(ServiceType::SINGLE));
}

} // namespace Tarnwick::Framework
