/*
 * Stands in for a collectable container in animation tests and records its collection as a line of
 * text. Given the same log as the blocks, it shows whether a block exploded before its container
 * was collected. It holds no collectables, and adding one has no effect.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/board/ICollectableContainer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game::Testing::Animation {

// A plain collectable container that writes "collect <name>" to a shared log when collected.
class RecordingContainer final : public ICollectableContainer {
public:
    // The log is held by reference and must outlive the container.
    RecordingContainer(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    static Engine::Ref<ICollectableContainer> Make(std::string name, std::vector<std::string>& log)
    {
        return Engine::Ref<ICollectableContainer>(std::make_shared<RecordingContainer>(std::move(name), log));
    }

    const std::string& GetName() const { return _name; }

    glm::vec3 GetWorldPosition() const override { return glm::vec3(0.0f); }
    void SetWorldPosition(const glm::vec3&) override {}
    Engine::Transform& GetTransform() const override
    {
        // There is no transform to refer to, so an unexpected use ends in an exception.
        throw std::logic_error("a recording container has no transform");
    }
    const std::vector<Engine::Ref<CollectableSO>>& GetCollectables() const override { return _kinds; }
    void Add(const Engine::Ref<Collectable>&) override {}
    void Collect() override { _log.push_back("collect " + _name); }
    // Agrees with the list of kinds, which stays empty because Add drops what it is given.
    bool Contains(const Engine::Ref<CollectableSO>&) const override { return false; }

private:
    std::string _name;
    std::vector<std::string>& _log;
    std::vector<Engine::Ref<CollectableSO>> _kinds;
};

} // namespace Tarnwick::Game::Testing::Animation
