#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/render/NamedValues.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

class TypeRegistry;

// How a surface is drawn: the name of a shader and the values it reads, as named colour and
// float properties. An asset object, shared by every renderer that uses it; a renderer that needs
// its own values asks for MeshRenderer::GetMaterial, which copies it.
//
// Every material has the colour property "_BaseColor" (white unless set), the colour
// GetColor() and SetColor(value) read and write.
class Material final : public AssetObject {
public:
    static constexpr std::string_view baseColorName = "_BaseColor";
    static constexpr std::string_view defaultShader = "Unlit";

    Material();

    // A new material with the same shader and properties, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& GetShader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    bool HasColor(std::string_view name) const { return _colors.Has(name); }
    // Throws std::invalid_argument naming the material and the property when it has none.
    const glm::vec4& GetColor(std::string_view name) const;
    // Changes the property, or adds it.
    void SetColor(std::string_view name, const glm::vec4& value) { _colors.Set(name, value); }
    const glm::vec4& GetColor() const { return GetColor(baseColorName); }
    void SetColor(const glm::vec4& value) { SetColor(baseColorName, value); }

    bool HasFloat(std::string_view name) const { return _floats.Has(name); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _floats.Set(name, value); }

    const NamedValues<glm::vec4>& Colors() const { return _colors; }
    const NamedValues<float>& Floats() const { return _floats; }

    static void Register(TypeRegistry& registry);

private:
    [[noreturn]] void FailMissing(const char* kind, std::string_view name) const;

    std::string _shader{defaultShader};
    NamedValues<glm::vec4> _colors;
    NamedValues<float> _floats;
};

} // namespace Tarnwick::Engine
