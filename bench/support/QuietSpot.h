#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/board/ISpot.h"

namespace Tarnwick::Bench {

// A board spot that only keeps what it is told to show, so that a benchmark measures the
// placement rules and not the drawing.
class QuietSpot final : public Engine::Component, public Game::ISpot {
public:
    glm::vec3 GetWorldPosition() const override { return Component::GetTransform().GetPosition(); }
    void SetWorldPosition(const glm::vec3& position) override { Component::GetTransform().SetPosition(position); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Engine::Bounds GetIntersectArea() const override { return Engine::Bounds(GetWorldPosition(), glm::vec3(1.0f)); }
    void ResetProjectionColor() override { _projection = nullptr; }
    void SetHighlightState(Game::BoardSpotHighlightState state) override { _highlight = state; }
    void SetProjectionColor(const Engine::Ref<Game::ColorPrototypeSO>& color) override { _projection = color.Get(); }

private:
    Game::BoardSpotHighlightState _highlight = Game::BoardSpotHighlightState::NORMAL;
    const Game::ColorPrototypeSO* _projection = nullptr;
};

} // namespace Tarnwick::Bench
