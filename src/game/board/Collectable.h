#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/EventField.h"
#include "game/board/ICollectable.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A collectable in the scene: lying on a board cell, or carried by a tile block as its drop.
class Collectable final : public Engine::Component, public ICollectable {
public:
    // The kind of collectable.
    const Engine::Ref<CollectableSO>& GetData() const override { return _collectable; }
    // Raises _onCollected; the scene's listeners play the collection.
    void Collect() override { _onCollected.Invoke(); }

    Framework::EventField& GetOnCollected() { return _onCollected; }

    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<CollectableSO> _collectable;
    Framework::EventField _onCollected;
};

} // namespace Tarnwick::Game
