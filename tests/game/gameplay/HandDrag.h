#pragma once

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/LevelPlay.h"
#include "game/level/TileDragAndDrop.h"
#include "game/tile/TileController.h"

#include <glm/vec2.hpp>

#include <stdexcept>

namespace Tarnwick::Game::Testing {

// The tile input of the running gameplay scene.
inline TileDragAndDrop& TileInput()
{
    for (const auto& object : Engine::Application::Current()->Scenes().GetActiveScene()->Objects()) {
        if (auto* input = object->GetComponent<TileDragAndDrop>()) {
            return *input;
        }
    }
    throw std::logic_error("the gameplay scene has no tile input");
}

// The first hand tile and where the main camera shows it, in pixels.
inline TileController& FirstHandTile()
{
    const TileDragAndDrop& input = TileInput();
    TileController* tile = input.GetTargets().empty() ? nullptr : input.GetTargets().front().Get();
    if (tile == nullptr) {
        throw std::logic_error("the hand has no first tile");
    }
    return *tile;
}

inline glm::vec2 OnScreen(const TileController& tile)
{
    const glm::vec3 point = Engine::Camera::Main()->WorldToScreenPoint(tile.GetTransform().GetPosition());
    return {point.x, point.y};
}

// Presses the first hand tile and moves the finger to `to` in `steps` frames, holding it there.
inline void HoldFirstHandTileAt(LevelPlay& play, glm::vec2 to, int steps = 6)
{
    const glm::vec2 from = OnScreen(FirstHandTile());
    Engine::HeadlessBackend& backend = play.GetBackend();
    backend.PressAt(backend.NextFrame(), from);
    play.GetApplication()->RunFrame();
    for (int step = 1; step <= steps; ++step) {
        backend.MoveTo(backend.NextFrame(), from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        play.GetApplication()->RunFrame();
    }
}

// Lifts the finger and lets the turn play out.
inline void LetGo(LevelPlay& play)
{
    play.GetBackend().ReleaseAt(play.GetBackend().NextFrame());
    play.GetApplication()->RunFrames(60);
}

} // namespace Tarnwick::Game::Testing
