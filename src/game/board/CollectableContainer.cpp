/*
 * Builds and serves the run-time container of one cell: two parallel lists plus a scene object
 * that stands for it. Construction settles the scene, then the first entry, then the object; later
 * list operations go through CollectableLists, which keeps collectables and kinds in step. The
 * position given at construction is stored and also applied to the object, and the two are
 * independent afterwards.
 */
#include "game/board/CollectableContainer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableLists.h"
#include "game/board/RequiredReference.h"

#include <stdexcept>

namespace Tarnwick::Game {

namespace {

Engine::Scene& SceneFor(const Engine::Ref<Collectable>& collectable, const Engine::Transform* parent)
{
    Engine::Scene* scene = nullptr;
    // A given parent decides alone: if it is in no scene, the collectable's scene is not tried and
    // the call throws.
    if (parent != nullptr) {
        scene = parent->GetScene();
    } else if (const Collectable* first = collectable.Get()) {
        scene = first->GetScene();
    }
    if (scene == nullptr) {
        throw std::invalid_argument(std::string("a collectable container needs a scene for its \"") +
                                    CollectableContainer::objectName +
                                    "\" object: give it a parent, or a collectable, that is in one");
    }
    return *scene;
}

} // namespace

CollectableContainer::CollectableContainer(const Engine::Ref<Collectable>& collectable, const glm::vec3& worldPosition,
                                           Engine::Transform* parent)
    : _worldPosition(worldPosition)
{
    // Resolved before the object is created, so that a failure leaves nothing behind in a scene.
    Engine::Scene& scene = SceneFor(collectable, parent);
    Add(collectable);
    Engine::Transform& transform = scene.CreateObject(objectName).GetTransform();
    transform.SetPosition(worldPosition);
    // The position is set first and kept through the parenting: an object at (2, 0, 3) under an
    // unrotated, unscaled parent at (1, 0, 0) gets the local position (1, 0, 3).
    transform.SetParent(parent, true);
    _transform = Engine::Ref<Engine::Transform>(&transform);
}

Engine::Transform& CollectableContainer::GetTransform() const
{
    return RequiredReference::GetLive(_transform, "the transform of this collectable container");
}

void CollectableContainer::Add(const Engine::Ref<Collectable>& collectable)
{
    CollectableLists::Append(_collectables, _collectableKinds, collectable);
}

void CollectableContainer::Collect()
{
    CollectableLists::CollectEach(_collectables);
}

bool CollectableContainer::Contains(const Engine::Ref<CollectableSO>& collectable) const
{
    return CollectableLists::Contains(_collectableKinds, collectable);
}

} // namespace Tarnwick::Game
