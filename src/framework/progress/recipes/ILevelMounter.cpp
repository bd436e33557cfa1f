/*
 * Copies a slice template into the scene its new parent belongs to, poses the copy and returns the
 * slice component found on it.
 */
#include "framework/progress/recipes/ILevelMounter.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/progress/recipes/LevelSliceBase.h"

#include <stdexcept>

namespace Tarnwick::Framework {

LevelSliceBase& ILevelMounter::CreateSlice(const LevelSliceBase& startGround, Engine::Transform& parent,
                                           const glm::vec3& position, const glm::quat& orientation)
{
    Engine::Scene* scene = parent.GetScene();
    if (scene == nullptr) {
        throw std::logic_error("a level slice cannot be placed under \"" + parent.GetObjectName() + "\": it is in no scene");
    }
    Engine::SceneObject& copy = scene->Instantiate(startGround.GetSceneObject(), &parent);
    // Set once the copy has its parent, because both are world values and not offsets from it.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(orientation);
    // The copy is already in the scene if this lookup fails; LevelMounterSO::CreateLevel removes
    // it by destroying the level object above it.
    LevelSliceBase* slice = copy.GetComponent<LevelSliceBase>();
    if (slice == nullptr) {
        throw std::logic_error("the copy of the level slice \"" + startGround.GetObjectName() + "\" holds no slice");
    }
    return *slice;
}

} // namespace Tarnwick::Framework
