/*
 * Builds, copies and looks up a material's named properties. The two getters search their table
 * and end in one shared throw when the name is absent, while cloning copies both tables whole.
 */
#include "engine/render/Material.h"

#include "engine/reflection/TypeRegistry.h"

#include <stdexcept>

namespace Tarnwick::Engine {

Material::Material()
{
    // Ensures that GetColor() without a name finds an entry even on a material nobody has set up.
    _colors.Set(baseColorName, glm::vec4(1.0f));
}

std::shared_ptr<Material> Material::Clone() const
{
    auto copy = std::make_shared<Material>();
    copy->SetName(GetName() + " (Instance)");
    copy->_shader = _shader;
    copy->_colors = _colors;
    copy->_floats = _floats;
    return copy;
}

const glm::vec4& Material::GetColor(std::string_view name) const
{
    const glm::vec4* color = _colors.Find(name);
    if (color == nullptr) {
        FailMissing("colour", name);
    }
    // The reference points into the table's vector, so adding another colour may leave it
    // dangling.
    return *color;
}

float Material::GetFloat(std::string_view name) const
{
    const float* value = _floats.Find(name);
    if (value == nullptr) {
        FailMissing("float", name);
    }
    return *value;
}

void Material::FailMissing(const char* kind, std::string_view name) const
{
    throw std::invalid_argument("material \"" + GetName() + "\" has no " + kind + " property \"" + std::string(name) + "\"");
}

void Material::Register(TypeRegistry& registry)
{
    registry.RegisterObject<Material, AssetObject>("Material")
        .Field("shader", &Material::_shader)
        .Field("colors", &Material::_colors)
        .Field("floats", &Material::_floats);
}

} // namespace Tarnwick::Engine
