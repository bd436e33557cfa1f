#pragma once

#include "engine/core/Ref.h"
#include "game/goals/GoalSO.h"

#include <utility>

namespace Tarnwick::Game {

class ColorPrototypeSO;

// The authoring asset of colour goals: collect a number of blocks of the colour `_color`.
class ColorBlockGoalSO final : public GoalSO {
public:
    const Engine::Ref<ColorPrototypeSO>& GetColor() const { return _color; }
    void SetColor(Engine::Ref<ColorPrototypeSO> color) { _color = std::move(color); }

    // A new ColorBlockGoal with this asset's colour and icon and the target. Without a colour the
    // asset is set up wrongly: the error is logged, naming the asset, and the goal counts nothing.
    std::shared_ptr<Goal> CreateGoal(int target) const override;

    // Registers "ColorBlockGoalSO" with its field "_color" (GoalSO must be registered first).
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<ColorPrototypeSO> _color;
};

} // namespace Tarnwick::Game
