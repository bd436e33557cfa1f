#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/recipes/ILevelProtype.h"
#include "framework/progress/recipes/LevelRecipeBase.h"
#include "framework/progress/recipes/LevelSliceBase.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A recipe that builds a level from slice templates: the start ground, the required slices in
// order, then the end ground, each joined to the previous one's edge (LevelMounterOnDemand).
class LevelMounterSO final : public LevelRecipeBase, public ILevelProtype {
public:
    int MinLevel() const override { return _minLevel; }

    // A new scene object "Level" in the running application's active scene with every slice placed
    // under it. Throws std::logic_error when there is no such scene or a slice is not set; a level
    // that fails half-way is taken down again.
    Engine::Ref<ILevel> CreateLevel() override;
    std::unique_ptr<ILevelMounter> GetLevelMounter(Engine::Transform& parent) override;

    Engine::Ref<LevelSliceBase> StartGround() const override { return _startGround; }
    const std::vector<Engine::Ref<LevelSliceBase>>& Requireds() const override { return _requireds; }
    Engine::Ref<LevelSliceBase> EndGround() const override { return _endGround; }

    // Registers "LevelMounterSO" with its four fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    int _minLevel = 0;
    Engine::Ref<LevelSliceBase> _startGround;
    std::vector<Engine::Ref<LevelSliceBase>> _requireds;
    Engine::Ref<LevelSliceBase> _endGround;
};

} // namespace Tarnwick::Framework
