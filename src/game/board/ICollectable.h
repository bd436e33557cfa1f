#pragma once

#include "engine/core/Ref.h"

namespace Tarnwick::Game {

class CollectableSO;

// Something the player collects; its kind is a CollectableSO, compared by identity.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    virtual const Engine::Ref<CollectableSO>& GetData() const = 0;
    virtual void Collect() = 0;

protected:
    ICollectable() = default;
    ICollectable(const ICollectable&) = default;
    ICollectable& operator=(const ICollectable&) = default;
};

} // namespace Tarnwick::Game
