#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Tarnwick::Engine {
class Button;
class Image;
class TextLabel;
class TypeRegistry;
class UiRect;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

class StarRow;

// One level on the map: its number, its stars once won, and how it looks for its state. A passed
// level (before the furthest reached) and the current one (the furthest reached) can be tapped;
// a locked one cannot. The map reuses nodes as it scrolls, so Show may give a node another level.
class LevelMapNode final : public Engine::Component {
public:
    enum class State { Passed, Current, Locked };

    // Shows `level` in `state` with `stars` (0 for a level not won); the node's object is named
    // "Map Node N" for level N.
    void Show(int level, State state, int stars);
    // Lays the dots of the path to the next node, `offset` reference units away from this one;
    // hidden for the last node shown.
    void ShowPathTo(const glm::vec2& offset, bool shown);
    // Whether a tap plays the level: not locked, and not while the map is being dragged.
    void SetTappable(bool tappable);

    int GetLevel() const { return _level; }
    State GetState() const { return _state; }
    Engine::Button* GetButton() const { return _button.Get(); }

    // Registers "LevelMapNode" with its fields.
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::TextLabel> _label;
    Engine::Ref<StarRow> _stars;
    // Spread evenly over the middle of the way to the next node.
    std::vector<Engine::Ref<Engine::UiRect>> _pathDots;
    glm::vec4 _passedColor{0.2f, 0.42f, 0.75f, 1.0f};
    glm::vec4 _currentColor{0.2f, 0.62f, 0.35f, 1.0f};
    glm::vec4 _lockedColor{0.22f, 0.25f, 0.32f, 1.0f};
    float _currentScale = 1.25f;

    // Run-time only.
    int _level = 0;
    State _state = State::Locked;
    int _shownStars = -1;
};

} // namespace Tarnwick::Game
