/*
 * Does the shared list work of the containers on two parallel lists, where entry i of the kinds
 * belongs to entry i of the collectables. KindsOf derives the second list from the first, and
 * Append grows both.
 */
#include "game/board/CollectableLists.h"

#include "game/board/Collectable.h"
#include "game/board/CollectableSO.h"

#include <algorithm>

namespace Tarnwick::Game {

CollectableLists::Kinds CollectableLists::KindsOf(const Collectables& collectables)
{
    Kinds kinds;
    kinds.reserve(collectables.size());
    for (const Engine::Ref<Collectable>& collectable : collectables) {
        const Collectable* target = collectable.Get();
        // The none entry holds the place, so indices still match: [a, none, b] gives three kinds,
        // the middle one none.
        kinds.push_back(target != nullptr ? target->GetData() : Engine::Ref<CollectableSO>());
    }
    return kinds;
}

void CollectableLists::Append(Collectables& collectables, Kinds& kinds, const Engine::Ref<Collectable>& collectable)
{
    const Collectable* target = collectable.Get();
    // Checked before either push, since growing only one list would shift every later pair.
    if (target == nullptr) {
        return;
    }
    kinds.push_back(target->GetData());
    collectables.push_back(collectable);
}

void CollectableLists::CollectEach(const Collectables& collectables)
{
    for (const Engine::Ref<Collectable>& collectable : collectables) {
        if (Collectable* target = collectable.Get()) {
            target->Collect();
        }
    }
}

bool CollectableLists::Contains(const Kinds& kinds, const Engine::Ref<CollectableSO>& kind)
{
    // KindsOf can put none entries in the list, so a none kind is turned away before the search
    // could match one.
    return !kind.IsNone() && std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace Tarnwick::Game
