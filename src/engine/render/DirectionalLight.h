#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Tarnwick::Engine {

class TypeRegistry;

// Light from far away, shining along its scene object's forward axis (+Z), plus the ambient
// light that reaches every surface. Lit materials use the first enabled one of the running
// scenes; without any they get a soft light from above.
class DirectionalLight final : public Component {
public:
    const glm::vec4& GetColor() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float GetIntensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    const glm::vec4& GetAmbientColor() const { return _ambientColor; }
    void SetAmbientColor(const glm::vec4& color) { _ambientColor = color; }

    static void Register(TypeRegistry& registry);

protected:
    // Enabled lights are listed in their scene, where the render list finds them.
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec4 _color{1.0f, 0.96f, 0.9f, 1.0f};
    float _intensity = 0.8f;
    glm::vec4 _ambientColor{0.4f, 0.42f, 0.48f, 1.0f};
};

} // namespace Tarnwick::Engine
