/*
 * Stands in for a real block in animation tests and records its explosion as a line of text. It
 * shares its log with other recorders, so the order of lines shows the order of calls. Position,
 * glow and colour have no effect here.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBlock.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game::Testing::Animation {

// A plain block that writes "explode <name>" to a shared log when it explodes.
class RecordingBlock final : public IBlock {
public:
    // Keeps a reference to the log and does not own it, so the log must outlive the block.
    RecordingBlock(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    static Engine::Ref<IBlock> Make(std::string name, std::vector<std::string>& log)
    {
        return Engine::Ref<IBlock>(std::make_shared<RecordingBlock>(std::move(name), log));
    }

    const std::string& GetName() const { return _name; }

    glm::vec3 GetWorldPosition() const override { return glm::vec3(0.0f); }
    void SetWorldPosition(const glm::vec3&) override {}
    // Returns a reference, so there is no empty value to give back. Throwing makes a test fail
    // clearly if the code under test asks for a transform.
    Engine::Transform& GetTransform() const override { throw std::logic_error("a recording block has no transform"); }
    const Engine::Ref<ColorPrototypeSO>& GetColor() const override { return _color; }
    void Explode() override { _log.push_back("explode " + _name); }
    void SetGlowState(bool) override {}

private:
    std::string _name;
    std::vector<std::string>& _log;
    // Never assigned. It exists because GetColor returns a reference and needs an object to refer
    // to.
    Engine::Ref<ColorPrototypeSO> _color;
};

} // namespace Tarnwick::Game::Testing::Animation
