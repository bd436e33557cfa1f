#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/services/IService.h"

#include <string>

namespace Tarnwick::Engine {
class SceneManager;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// Loads scenes for content: a button or a listener reaches the running application's scene
// manager through this asset. Each load replaces the running scenes (the persistent one stays)
// and, asked for during a frame, happens at that frame's end.
//
// Without a running application, or with no scene running to reload, the request is written to
// the debug log as an error naming this asset and nothing happens.
class SceneLoaderServiceSO final : public Engine::AssetObject, public IService {
public:
    // Loads the active scene again by its name.
    void Reload();
    // Loads the scene of that name ("Gameplay" is scenes/Gameplay.json).
    void Load(std::string name);

    // Registers "SceneLoaderServiceSO" with the methods "Reload" and "Load".
    static void Register(Engine::TypeRegistry& registry);

private:
    // The running application's scene manager, or nullptr (after logging why) when there is none.
    Engine::SceneManager* Scenes(const char* request) const;
};

} // namespace Tarnwick::Framework
