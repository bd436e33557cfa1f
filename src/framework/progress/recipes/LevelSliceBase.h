#pragma once

#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A piece of a level that level recipes place one after another: it says where the next piece
// joins it (its edge, in world space).
class LevelSliceBase : public Engine::Component {
public:
    virtual glm::vec3 Edge() const = 0;
    virtual glm::quat EdgeOrientation() const = 0;

    // Registers the abstract component "LevelSliceBase".
    static void Register(Engine::TypeRegistry& registry);

protected:
    LevelSliceBase() = default;
};

} // namespace Tarnwick::Framework
