#pragma once

#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Tarnwick::Game {

class TileController;

// What each tile gesture tells its subscribers, handed to them by read-only reference: where the
// tile is, where it stood when the touch began on it, and which tile it is.
struct DragAndDropData {
    // The tile's world position as the gesture sees it (see TileDragAndDrop for each gesture).
    glm::vec3 dragPosition{0.0f};
    // The tile's world position when the touch began on it.
    glm::vec3 originalPosition{0.0f};
    // The tile the gesture is about.
    Engine::Ref<TileController> selected;
};

} // namespace Tarnwick::Game
