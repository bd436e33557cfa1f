/*
 * Keeps component pointers in a sorted vector, finding places by binary search, so that walking
 * them in order needs no sorting.
 */
#include "engine/scene/EnabledComponents.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Tarnwick::Engine {

// The object's number decides first: if object 1 holds components 2 and 5 and object 3 holds
// component 4, the order is 2, 5, 4.
bool EnabledComponents::Before(const Component& a, const Component& b)
{
    const std::uint64_t objectA = a.GetSceneObject().GetSceneOrder();
    const std::uint64_t objectB = b.GetSceneObject().GetSceneOrder();
    return objectA != objectB ? objectA < objectB : a.GetSceneOrder() < b.GetSceneOrder();
}

void EnabledComponents::Add(Component& component)
{
    // Usually enabled in scene order, so the search ends at the back.
    auto at = std::upper_bound(_components.begin(), _components.end(), &component,
                               [](const Component* a, const Component* b) { return Before(*a, *b); });
    // An equal entry sits just before the upper bound, so adding a listed component again changes
    // nothing.
    if (at != _components.begin() && *(at - 1) == &component) {
        return;
    }
    _components.insert(at, &component);
}

void EnabledComponents::Remove(Component& component)
{
    // The search relies on the same order numbers the component was added with.
    auto at = std::lower_bound(_components.begin(), _components.end(), &component,
                               [](const Component* a, const Component* b) { return Before(*a, *b); });
    if (at != _components.end() && *at == &component) {
        _components.erase(at);
    }
}

} // namespace Tarnwick::Engine
