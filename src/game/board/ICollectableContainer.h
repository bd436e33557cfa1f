#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBoardItem.h"

#include <vector>

namespace Tarnwick::Game {

class Collectable;
class CollectableSO;

// The collectables lying on one board cell.
class ICollectableContainer : public IBoardItem {
public:
    // The kind of each collectable, in the order they were added: one entry per collectable.
    virtual const std::vector<Engine::Ref<CollectableSO>>& GetCollectables() const = 0;
    // Adds a collectable; a none collectable adds nothing.
    virtual void Add(const Engine::Ref<Collectable>& collectable) = 0;
    // Collects every collectable, in the order they were added.
    virtual void Collect() = 0;
    // Whether some collectable is of that kind; never for a none kind.
    virtual bool Contains(const Engine::Ref<CollectableSO>& collectable) const = 0;
};

} // namespace Tarnwick::Game
