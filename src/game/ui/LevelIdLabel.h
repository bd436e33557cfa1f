#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TextLabel;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {
class LevelServiceSO;
}

namespace Tarnwick::Game {

class LevelLoaderServiceSO;

// Writes the id of the level in play (LevelId: "Level07", "E142-3") into _label each time it is
// enabled, so a player can quote it in a bug report from an end panel or the settings.
class LevelIdLabel final : public Engine::Component {
public:
    // Registers "LevelIdLabel" with its fields "_label", "_levelService" and "_levelLoader".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::TextLabel> _label;
    Engine::Ref<Framework::LevelServiceSO> _levelService;
    Engine::Ref<LevelLoaderServiceSO> _levelLoader;
};

} // namespace Tarnwick::Game
