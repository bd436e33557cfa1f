#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

class TypeRegistry;

// Where an element sits in its parent's rectangle: the anchor, pivot, offset and size values of
// a UiRect (see there), kept as a unit so that an element can have a second set of them for
// landscape screens.
struct UiPlacement {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Registers "UiPlacement" with the fields above.
    static void Register(TypeRegistry& registry);
};

} // namespace Tarnwick::Engine
