#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/progress/recipes/ILevel.h"

#include <utility>

namespace Tarnwick::Framework {

// A built level that is just the scene object holding it.
class SimpleLevel final : public ILevel {
public:
    explicit SimpleLevel(Engine::Ref<Engine::SceneObject> levelSceneObject)
        : _levelSceneObject(std::move(levelSceneObject))
    {
    }

    Engine::Ref<Engine::SceneObject> LevelSceneObject() const override { return _levelSceneObject; }

private:
    Engine::Ref<Engine::SceneObject> _levelSceneObject;
};

} // namespace Tarnwick::Framework
