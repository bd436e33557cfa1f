/*
 * Turns each Next() into one CreateLevel() call on the held recipe and drops the level reference
 * it returns.
 */
#include "framework/progress/recipes/DefaultLevelMounter.h"

#include <stdexcept>

namespace Tarnwick::Framework {

bool DefaultLevelMounter::Next()
{
    ILevelRecipe* recipe = level.Get();
    if (recipe == nullptr) {
        throw std::logic_error("DefaultLevelMounter: its level recipe is not set or was unloaded");
    }
    recipe->CreateLevel();
    return true;
}

} // namespace Tarnwick::Framework
