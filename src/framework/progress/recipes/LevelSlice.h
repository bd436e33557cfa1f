#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/progress/recipes/LevelSliceBase.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A level slice whose edge is a transform set in the editor (usually a child at its far end).
// Reading the edge throws std::logic_error naming the slice when `edge` is not set.
class LevelSlice final : public LevelSliceBase {
public:
    // The edge's world position and rotation.
    glm::vec3 Edge() const override;
    glm::quat EdgeOrientation() const override;
    // The z of the edge's world position.
    float Witdh() const { return Edge().z; }

    // Registers "LevelSlice" with its field "edge".
    static void Register(Engine::TypeRegistry& registry);

private:
    const Engine::Transform& EdgeTransform() const;

    Engine::Ref<Engine::Transform> edge;
};

} // namespace Tarnwick::Framework
