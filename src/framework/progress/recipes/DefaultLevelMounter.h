#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/recipes/ILevelMounter.h"
#include "framework/progress/recipes/ILevelRecipe.h"

#include <utility>

namespace Tarnwick::Framework {

// A mounter that builds a whole level of its recipe on every Next(), for games that keep asking
// for more (Next() is always true).
class DefaultLevelMounter final : public ILevelMounter {
public:
    explicit DefaultLevelMounter(Engine::Ref<ILevelRecipe> level) : level(std::move(level)) {}

    // Throws std::logic_error when the recipe is gone.
    bool Next() override;

private:
    Engine::Ref<ILevelRecipe> level;
};

} // namespace Tarnwick::Framework
