/*
 * Builds a whole level by running a LevelMounterOnDemand to its end under a fresh "Level" object,
 * with this recipe serving as the mounter's prototype. GetLevelMounter() gives callers the same
 * mounter to step themselves.
 */
#include "framework/progress/recipes/LevelMounterSO.h"

#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/progress/recipes/LevelMounterOnDemand.h"
#include "framework/progress/recipes/SimpleLevel.h"

#include <memory>
#include <stdexcept>

namespace Tarnwick::Framework {

namespace {
Engine::Scene& ActiveScene(const LevelMounterSO& recipe)
{
    Engine::Application* application = Engine::Application::Current();
    // A missing application and a missing active scene both end up as null here and share one
    // error.
    Engine::Scene* scene = application != nullptr ? application->Scenes().GetActiveScene() : nullptr;
    if (scene == nullptr) {
        throw std::logic_error(RequiredAsset::Describe(recipe) + ": there is no running scene to build the level in");
    }
    return *scene;
}
} // namespace

Engine::Ref<ILevel> LevelMounterSO::CreateLevel()
{
    Engine::Scene& scene = ActiveScene(*this);
    Engine::SceneObject& level = scene.CreateObject("Level");
    try {
        // Created inside the try because its constructor throws on a slice that is not set, when
        // the "Level" object already exists.
        const std::unique_ptr<ILevelMounter> mounter = GetLevelMounter(level.GetTransform());
        // Next() does the placing, so the body is empty: with three required slices, five calls
        // place something and the sixth ends the loop.
        while (mounter->Next()) {
        }
    } catch (...) {
        scene.DestroyImmediate(level);
        throw;
    }
    return Engine::Ref<ILevel>(std::make_shared<SimpleLevel>(Engine::Ref<Engine::SceneObject>(&level)));
}

std::unique_ptr<ILevelMounter> LevelMounterSO::GetLevelMounter(Engine::Transform& parent)
{
    // The mounter copies the slice references into its queue and keeps no reference to this
    // recipe.
    return std::make_unique<LevelMounterOnDemand>(parent, *this);
}

void LevelMounterSO::Register(Engine::TypeRegistry& registry)
{
    LevelRecipeBase::Register(registry);
    registry.RegisterObject<LevelMounterSO, LevelRecipeBase>("LevelMounterSO")
        .Field("_minLevel", &LevelMounterSO::_minLevel)
        .Field("_startGround", &LevelMounterSO::_startGround)
        .Field("_requireds", &LevelMounterSO::_requireds)
        .Field("_endGround", &LevelMounterSO::_endGround);
}

} // namespace Tarnwick::Framework
