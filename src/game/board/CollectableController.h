#pragma once

#include "engine/core/Ref.h"
#include "framework/events/EventField.h"
#include "game/board/BoardTileItem.h"
#include "game/board/Collectable.h"
#include "game/board/ICollectableContainer.h"

#include <optional>
#include <vector>

namespace Tarnwick::Engine {
class SceneObject;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

// The collectables that the level lays on a board cell, set in the editor.
class CollectableController final : public BoardTileItem<ICollectableContainer> {
public:
    // The kind of each collectable, in order; built on first use from the editor-set list and
    // kept in step by Add from then on.
    const std::vector<Engine::Ref<CollectableSO>>& GetCollectables() const override;
    void Add(const Engine::Ref<Collectable>& collectable) override;
    // Adds the object's Collectable; an object without one adds nothing.
    void Add(const Engine::SceneObject& object);
    // Collects each collectable in order, then raises the controller's own _onCollected.
    void Collect() override;
    bool Contains(const Engine::Ref<CollectableSO>& collectable) const override;

    Framework::EventField& GetOnCollected() { return _onCollected; }

    static void Register(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Ref<CollectableSO>>& Kinds() const;

    std::vector<Engine::Ref<Collectable>> _collectables;
    Framework::EventField _onCollected;
    mutable std::optional<std::vector<Engine::Ref<CollectableSO>>> _collectableList;
};

} // namespace Tarnwick::Game
