#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/recipes/ILevel.h"
#include "framework/progress/recipes/ILevelMounter.h"

#include <memory>

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Framework {

// Something that builds a level: at once (CreateLevel) or step by step under a parent
// (GetLevelMounter).
class ILevelRecipe {
public:
    virtual ~ILevelRecipe() = default;

    // The first level number the recipe is meant for.
    virtual int MinLevel() const = 0;
    virtual Engine::Ref<ILevel> CreateLevel() = 0;
    virtual std::unique_ptr<ILevelMounter> GetLevelMounter(Engine::Transform& parent) = 0;

protected:
    ILevelRecipe() = default;
    ILevelRecipe(const ILevelRecipe&) = default;
    ILevelRecipe& operator=(const ILevelRecipe&) = default;
};

} // namespace Tarnwick::Framework
