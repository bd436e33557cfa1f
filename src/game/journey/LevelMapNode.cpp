/*
 * Paints one map node for its level and state and lays the dots that lead to the next node. Show
 * returns early when nothing changed and writes the level's name and number only when the level
 * differs, so the map can call it again cheaply. Each reference is tested before use, so a node
 * lacking a part still shows the rest.
 */
#include "game/journey/LevelMapNode.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/journey/StarRow.h"

#include <string>

namespace Tarnwick::Game {

void LevelMapNode::Show(int level, State state, int stars)
{
    // _shownStars starts at -1, so the first call with 0 or more stars gets past this test even
    // for a locked level 0.
    if (level == _level && state == _state && stars == _shownStars) {
        return;
    }
    if (level != _level) {
        // Named after its level, so that tools and tests find a level's node by name.
        GetSceneObject().SetName("Map Node " + std::to_string(level));
        if (Engine::TextLabel* label = _label.Get()) {
            label->SetText(std::to_string(level));
        }
    }
    // Stored only after the comparison above, which needs the old level to tell whether the name
    // and label are stale.
    _level = level;
    _state = state;
    _shownStars = stars;
    if (Engine::Image* image = _image.Get()) {
        image->SetColor(state == State::Current ? _currentColor : state == State::Passed ? _passedColor : _lockedColor);
    }
    if (StarRow* row = _stars.Get()) {
        row->GetSceneObject().SetActive(stars > 0);
        row->SetStars(stars);
    }
    GetTransform().SetLocalScale(glm::vec3(state == State::Current ? _currentScale : 1.0f));
}

void LevelMapNode::ShowPathTo(const glm::vec2& offset, bool shown)
{
    const std::size_t count = _pathDots.size();
    for (std::size_t index = 0; index < count; ++index) {
        Engine::UiRect* dot = _pathDots[index].Get();
        if (dot == nullptr) {
            continue;
        }
        dot->GetSceneObject().SetActive(shown);
        // Around the middle of the way, 12% apart, clear of both nodes (a child's offset does not
        // grow with the node's scale).
        const float along = 0.5f + 0.12f * (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1));
        // With three dots, index - 1 gives -1, 0 and 1, so they sit at 0.38, 0.5 and 0.62 of the
        // offset.
        dot->SetAnchoredPosition(offset * along);
    }
}

void LevelMapNode::SetTappable(bool tappable)
{
    // Writes only on a change, so repeated calls with the same value leave the button alone.
    if (Engine::Button* button = _button.Get(); button != nullptr && button->IsInteractable() != tappable) {
        button->SetInteractable(tappable);
    }
}

void LevelMapNode::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelMapNode, Engine::Component>("LevelMapNode")
        .Field("_button", &LevelMapNode::_button)
        .Field("_image", &LevelMapNode::_image)
        .Field("_label", &LevelMapNode::_label)
        .Field("_stars", &LevelMapNode::_stars)
        .Field("_pathDots", &LevelMapNode::_pathDots)
        .Field("_passedColor", &LevelMapNode::_passedColor)
        .Field("_currentColor", &LevelMapNode::_currentColor)
        .Field("_lockedColor", &LevelMapNode::_lockedColor)
        .Field("_currentScale", &LevelMapNode::_currentScale);
}

} // namespace Tarnwick::Game
