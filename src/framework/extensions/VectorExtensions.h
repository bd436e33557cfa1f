/*
 * Returns a glm vector with one component changed, leaving the caller's vector as it was. The axis
 * is chosen by the template argument of VectorComponent, which does the arithmetic, and the
 * overload chosen by the vector argument sets the type returned. The Z functions exist for vec3
 * alone, since index 2 lies outside a vec2.
 */
#pragma once

#include "framework/extensions/VectorComponent.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tarnwick::Framework {

// Copies of 3- and 2-component float vectors with one component changed.
// ScaleX multiplies x by the value, AddX adds the value to x, WithX replaces x; likewise for Y and Z.
class VectorExtensions {
public:
    // ScaleX of (2, 3, 4) by 5 gives (10, 3, 4).
    static glm::vec3 ScaleX(glm::vec3 vector, float value) { return VectorComponent<0>::Scale(vector, value); }
    static glm::vec3 ScaleY(glm::vec3 vector, float value) { return VectorComponent<1>::Scale(vector, value); }
    static glm::vec3 ScaleZ(glm::vec3 vector, float value) { return VectorComponent<2>::Scale(vector, value); }
    static glm::vec2 ScaleX(glm::vec2 vector, float value) { return VectorComponent<0>::Scale(vector, value); }
    static glm::vec2 ScaleY(glm::vec2 vector, float value) { return VectorComponent<1>::Scale(vector, value); }

    // AddX of (2, 3, 4) and 5 gives (7, 3, 4); a negative value subtracts.
    static glm::vec3 AddX(glm::vec3 vector, float value) { return VectorComponent<0>::Add(vector, value); }
    static glm::vec3 AddY(glm::vec3 vector, float value) { return VectorComponent<1>::Add(vector, value); }
    static glm::vec3 AddZ(glm::vec3 vector, float value) { return VectorComponent<2>::Add(vector, value); }
    static glm::vec2 AddX(glm::vec2 vector, float value) { return VectorComponent<0>::Add(vector, value); }
    static glm::vec2 AddY(glm::vec2 vector, float value) { return VectorComponent<1>::Add(vector, value); }

    // The old component is not read, so a NaN there is replaced, whereas scaling or adding would
    // carry it on.
    static glm::vec3 WithX(glm::vec3 vector, float value) { return VectorComponent<0>::With(vector, value); }
    static glm::vec3 WithY(glm::vec3 vector, float value) { return VectorComponent<1>::With(vector, value); }
    static glm::vec3 WithZ(glm::vec3 vector, float value) { return VectorComponent<2>::With(vector, value); }
    static glm::vec2 WithX(glm::vec2 vector, float value) { return VectorComponent<0>::With(vector, value); }
    static glm::vec2 WithY(glm::vec2 vector, float value) { return VectorComponent<1>::With(vector, value); }
};

} // namespace Tarnwick::Framework
