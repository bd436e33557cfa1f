#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/board/ISpot.h"

namespace Tarnwick::Game::Testing {

// A spot component that records nothing: enough to stand in a spot layer and to be destroyed with
// its scene object.
class TestSpot final : public Engine::Component, public ISpot {
public:
    glm::vec3 GetWorldPosition() const override { return Component::GetTransform().GetPosition(); }
    void SetWorldPosition(const glm::vec3& position) override { Component::GetTransform().SetPosition(position); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Engine::Bounds GetIntersectArea() const override { return Engine::Bounds(GetWorldPosition(), glm::vec3(1.0f)); }
    void ResetProjectionColor() override {}
    void SetHighlightState(BoardSpotHighlightState) override {}
    void SetProjectionColor(const Engine::Ref<ColorPrototypeSO>&) override {}
};

} // namespace Tarnwick::Game::Testing
