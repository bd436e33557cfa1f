/*
 * Hands one material to a set of mesh renderers, picked by index or given directly. Both setters
 * record the choice in _index first and then go through Apply, which finds the renderers.
 */
#include "engine/render/MaterialSwitch.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Tarnwick::Engine {

void MaterialSwitch::SetMaterialIndex(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _materials.size()) {
        DebugLog::LogError("material switch \"" + GetObjectName() + "\": no material " + std::to_string(index) + " (it has " +
                           std::to_string(_materials.size()) + ")");
        // A rejected index leaves both the renderers and the remembered choice as they were.
        return;
    }
    _index = index;
    Apply(_materials[static_cast<std::size_t>(index)]);
}

void MaterialSwitch::SetMaterial(Ref<Material> material)
{
    // Holds even when the material is also one of the listed choices, since the list is not
    // searched.
    _index = -1;
    Apply(material);
}

void MaterialSwitch::Apply(const Ref<Material>& material)
{
    // Only an empty list falls back to the object's own renderer; a list whose references all
    // resolve to null changes nothing.
    if (_renderers.empty()) {
        if (MeshRenderer* own = GetSceneObject().GetComponent<MeshRenderer>()) {
            own->SetSharedMaterial(material);
        }
        return;
    }
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (MeshRenderer* target = renderer.Get()) {
            target->SetSharedMaterial(material);
        }
    }
}

void MaterialSwitch::Register(TypeRegistry& registry)
{
    registry.RegisterObject<MaterialSwitch, Component>("MaterialSwitch")
        .Field("renderers", &MaterialSwitch::_renderers)
        .Field("materials", &MaterialSwitch::_materials)
        .Method("SetMaterialIndex", &MaterialSwitch::SetMaterialIndex)
        .Method("SetMaterial", &MaterialSwitch::SetMaterial);
}

} // namespace Tarnwick::Engine
