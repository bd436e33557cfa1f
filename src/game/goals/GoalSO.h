#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class Goal;

// The authoring asset of one kind of goal; a level's goal set names it with a target.
class GoalSO : public Engine::AssetObject {
public:
    const Engine::Ref<Engine::Sprite>& GetIcon() const { return _icon; }
    void SetIcon(Engine::Ref<Engine::Sprite> icon) { _icon = std::move(icon); }

    // A new, independent goal of this kind with the target and this asset's icon.
    virtual std::shared_ptr<Goal> CreateGoal(int target) const = 0;

    // Registers the abstract asset "GoalSO" with its field "_icon".
    static void Register(Engine::TypeRegistry& registry);

protected:
    GoalSO() = default;

private:
    Engine::Ref<Engine::Sprite> _icon;
};

} // namespace Tarnwick::Game
