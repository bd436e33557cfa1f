#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Framework {

// A level built by a level recipe: the scene object that holds it.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual Engine::Ref<Engine::SceneObject> LevelSceneObject() const = 0;

protected:
    ILevel() = default;
    ILevel(const ILevel&) = default;
    ILevel& operator=(const ILevel&) = default;
};

} // namespace Tarnwick::Framework
