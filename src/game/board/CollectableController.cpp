/*
 * Serves the collectables laid on a cell from a registered list, with the list of kinds derived
 * from it on demand. Reading, adding and searching share the kinds list that Kinds returns, while
 * Collect needs the collectables alone.
 */
#include "game/board/CollectableController.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/board/CollectableLists.h"
#include "game/board/CollectableSO.h"

namespace Tarnwick::Game {

std::vector<Engine::Ref<CollectableSO>>& CollectableController::Kinds() const
{
    // The optional tells "not built yet" from "built and empty", so an empty controller does not
    // rebuild on each call. New code that changes _collectables without going through Add must
    // reset or update this list too.
    if (!_collectableList) {
        _collectableList = CollectableLists::KindsOf(_collectables);
    }
    return *_collectableList;
}

const std::vector<Engine::Ref<CollectableSO>>& CollectableController::GetCollectables() const
{
    return Kinds();
}

void CollectableController::Add(const Engine::Ref<Collectable>& collectable)
{
    // The kinds are built before the new collectable joins, so that it is listed exactly once.
    CollectableLists::Append(_collectables, Kinds(), collectable);
}

void CollectableController::Add(const Engine::SceneObject& object)
{
    // Goes through the other overload, so that both lists grow together.
    if (Collectable* collectable = object.GetComponent<Collectable>()) {
        Add(Engine::Ref<Collectable>(collectable));
    }
}

void CollectableController::Collect()
{
    CollectableLists::CollectEach(_collectables);
    // Raised once per call, after the whole list, even when the list is empty.
    _onCollected.Invoke();
}

bool CollectableController::Contains(const Engine::Ref<CollectableSO>& collectable) const
{
    return CollectableLists::Contains(Kinds(), collectable);
}

void CollectableController::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CollectableController, BoardTile>("CollectableController")
        .Field("_collectables", &CollectableController::_collectables)
        .Field("_onCollected", &CollectableController::_onCollected)
        .Method("Collect", &CollectableController::Collect);
}

} // namespace Tarnwick::Game
