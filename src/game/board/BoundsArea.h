#pragma once

#include "engine/geometry/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/geometry/BoundsCodec.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// An axis-aligned box kept in the component's own frame: the hit box of a spot, a block or a
// tile. In content its `_bounds` is {"center": [x, y, z], "extents": [x, y, z]}.
class BoundsArea final : public Engine::Component {
public:
    // The box in the world: the local box scaled by the transform's local scale (its centre and
    // its size alike, so that a scaled object's box stays over what it draws; the parents' scale
    // is not applied) and moved by the transform's world position (no rotation applied).
    Engine::Bounds GetBounds() const;
    // Stores the box as given as the local box (no conversion from world space).
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }
    const Engine::Bounds& GetLocalBounds() const { return _bounds; }

    // Grows the local box just enough to hold the point.
    void Encapsulate(const glm::vec3& position) { _bounds.Encapsulate(position); }
    // Adds half of `size` to each half-extent of the local box; shrinking stops at an empty box.
    void Expand(float size);

    // Used only to draw the box in the editor.
    const glm::vec4& GetDebugColor() const { return _debugColor; }

    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Bounds _bounds;
    glm::vec4 _debugColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
};

} // namespace Tarnwick::Game
