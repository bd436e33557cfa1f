/*
 * Forwards each call to VectorComponent, with the component chosen at compile time by its index: 0
 * for x, 1 for y, 2 for z. Vectors come in by value and results go out by value, so the caller's
 * own vector never changes and the returned one has to be used. The ivec2 and ivec3 overloads
 * share their names and the argument's type picks between them; the Z forms take ivec3 only.
 */
#pragma once

#include "framework/extensions/VectorComponent.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tarnwick::Framework {

// Copies of 3- and 2-component integer vectors with one component changed.
// ScaleX multiplies x by the value, AddX adds the value to x, WithX replaces x; likewise for Y and Z.
class VectorIntExtensions {
public:
    // ScaleX of (2, 3, 4) by 5 gives (10, 3, 4).
    static glm::ivec3 ScaleX(glm::ivec3 vector, int value) { return VectorComponent<0>::Scale(vector, value); }
    static glm::ivec3 ScaleY(glm::ivec3 vector, int value) { return VectorComponent<1>::Scale(vector, value); }
    static glm::ivec3 ScaleZ(glm::ivec3 vector, int value) { return VectorComponent<2>::Scale(vector, value); }
    static glm::ivec2 ScaleX(glm::ivec2 vector, int value) { return VectorComponent<0>::Scale(vector, value); }
    static glm::ivec2 ScaleY(glm::ivec2 vector, int value) { return VectorComponent<1>::Scale(vector, value); }

    // A negative value subtracts: AddX of (2, 3, 4) and -1 gives (1, 3, 4).
    static glm::ivec3 AddX(glm::ivec3 vector, int value) { return VectorComponent<0>::Add(vector, value); }
    static glm::ivec3 AddY(glm::ivec3 vector, int value) { return VectorComponent<1>::Add(vector, value); }
    static glm::ivec3 AddZ(glm::ivec3 vector, int value) { return VectorComponent<2>::Add(vector, value); }
    static glm::ivec2 AddX(glm::ivec2 vector, int value) { return VectorComponent<0>::Add(vector, value); }
    static glm::ivec2 AddY(glm::ivec2 vector, int value) { return VectorComponent<1>::Add(vector, value); }

    // The old component plays no part: WithX of (2, 3, 4) and 9 gives (9, 3, 4).
    static glm::ivec3 WithX(glm::ivec3 vector, int value) { return VectorComponent<0>::With(vector, value); }
    static glm::ivec3 WithY(glm::ivec3 vector, int value) { return VectorComponent<1>::With(vector, value); }
    static glm::ivec3 WithZ(glm::ivec3 vector, int value) { return VectorComponent<2>::With(vector, value); }
    static glm::ivec2 WithX(glm::ivec2 vector, int value) { return VectorComponent<0>::With(vector, value); }
    static glm::ivec2 WithY(glm::ivec2 vector, int value) { return VectorComponent<1>::With(vector, value); }
};

} // namespace Tarnwick::Framework
