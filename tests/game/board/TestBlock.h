#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBlock.h"

#include <memory>
#include <stdexcept>

namespace Tarnwick::Game::Testing {

// A plain, shared-owned block told apart by its id.
class TestBlock final : public IBlock {
public:
    explicit TestBlock(int id) : _id(id) {}

    static Engine::Ref<IBlock> Make(int id) { return Engine::Ref<IBlock>(std::make_shared<TestBlock>(id)); }
    // The id of the block a reference leads to, or -1 for none.
    static int IdOf(const Engine::Ref<IBlock>& block)
    {
        const auto* test = dynamic_cast<const TestBlock*>(block.Get());
        return test == nullptr ? -1 : test->_id;
    }

    glm::vec3 GetWorldPosition() const override { return _worldPosition; }
    void SetWorldPosition(const glm::vec3& position) override { _worldPosition = position; }
    Engine::Transform& GetTransform() const override { throw std::logic_error("a test block has no transform"); }
    const Engine::Ref<ColorPrototypeSO>& GetColor() const override { return _color; }
    void Explode() override {}
    void SetGlowState(bool) override {}

private:
    int _id;
    glm::vec3 _worldPosition{0.0f};
    Engine::Ref<ColorPrototypeSO> _color;
};

} // namespace Tarnwick::Game::Testing
