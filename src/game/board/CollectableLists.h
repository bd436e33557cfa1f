#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Tarnwick::Game {

class Collectable;
class CollectableSO;

// The two lists a collectable container keeps in step, one entry each per collectable: the
// collectables and their kinds.
class CollectableLists {
public:
    using Collectables = std::vector<Engine::Ref<Collectable>>;
    using Kinds = std::vector<Engine::Ref<CollectableSO>>;

    // The kind of each collectable in order (none for an entry that is none).
    static Kinds KindsOf(const Collectables& collectables);
    // Appends the collectable and its kind; a none collectable appends nothing.
    static void Append(Collectables& collectables, Kinds& kinds, const Engine::Ref<Collectable>& collectable);
    // Collects each collectable in order, skipping those that are gone.
    static void CollectEach(const Collectables& collectables);
    // Whether the kind is listed; never for a none kind.
    static bool Contains(const Kinds& kinds, const Engine::Ref<CollectableSO>& kind);
};

} // namespace Tarnwick::Game
