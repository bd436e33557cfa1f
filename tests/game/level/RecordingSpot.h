/*
 * Stands in for a spot on a board in tests: calls that would change its look are stored in two
 * public fields for a test to read, while position and transform calls go to the component's own
 * transform.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/board/ISpot.h"

namespace Tarnwick::Game::Testing {

// A spot component that remembers the highlight state and the projected colour it was last given.
class RecordingSpot final : public Engine::Component, public ISpot {
public:
    glm::vec3 GetWorldPosition() const override { return Component::GetTransform().GetPosition(); }
    void SetWorldPosition(const glm::vec3& position) override { Component::GetTransform().SetPosition(position); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    // A box around the current position, recomputed on each call, so it follows the spot when it
    // is moved.
    Engine::Bounds GetIntersectArea() const override { return Engine::Bounds(GetWorldPosition(), glm::vec3(1.0f)); }
    void ResetProjectionColor() override { projection = nullptr; }
    void SetHighlightState(BoardSpotHighlightState state) override { highlight = state; }
    void SetProjectionColor(const Engine::Ref<ColorPrototypeSO>& color) override { projection = color.Get(); }

    BoardSpotHighlightState highlight = BoardSpotHighlightState::NORMAL;
    // A plain pointer that does not keep the colour alive; null before a colour is set and again
    // after a reset.
    const ColorPrototypeSO* projection = nullptr;
};

} // namespace Tarnwick::Game::Testing
