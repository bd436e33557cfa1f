#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarnwick::Engine {

class TypeRegistry;

// Swaps the material of mesh renderers, for content to call from bindable callback entries: a
// spot's highlight, a terminal that lights up when connected, a glowing block.
// `renderers` are the ones it changes (none listed: the MeshRenderer on its own scene object);
// `materials` are the choices SetMaterialIndex picks from. The renderers draw the given material
// as it is (their own copies are dropped).
class MaterialSwitch final : public Component {
public:
    std::vector<Ref<MeshRenderer>>& Renderers() { return _renderers; }
    std::vector<Ref<Material>>& Materials() { return _materials; }

    // Logs an error naming the object and the index when there is no such choice.
    void SetMaterialIndex(int index);
    void SetMaterial(Ref<Material> material);
    // The index of the last choice set, -1 before any (or after SetMaterial).
    int GetMaterialIndex() const { return _index; }

    static void Register(TypeRegistry& registry);

private:
    void Apply(const Ref<Material>& material);

    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<Ref<Material>> _materials;
    int _index = -1;
};

} // namespace Tarnwick::Engine
