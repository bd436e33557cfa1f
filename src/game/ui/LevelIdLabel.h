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
class LevelResults;

// Writes the id of the level in play (LevelId: "Level07", "E142-3") into _label each time it is
// enabled, so a player can quote it in a bug report from an end panel or the settings. A win
// moves the stored level on before the win panel shows, so that panel's label names the level
// through `_levelResults` (optional), which noted the level in play when the scene began.
class LevelIdLabel final : public Engine::Component {
public:
    // Registers "LevelIdLabel" with its fields "_label", "_levelService", "_levelLoader" and
    // "_levelResults".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::TextLabel> _label;
    Engine::Ref<Framework::LevelServiceSO> _levelService;
    Engine::Ref<LevelLoaderServiceSO> _levelLoader;
    Engine::Ref<LevelResults> _levelResults;
};

} // namespace Tarnwick::Game
