#include "engine/render/DrawAboveUi.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

bool DrawAboveUi::Applies(const SceneObject& object)
{
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
        const DrawAboveUi* above = at->GetSceneObject().GetComponent<DrawAboveUi>();
        if (above != nullptr && above->IsEnabled()) {
            return true;
        }
    }
    return false;
}

void DrawAboveUi::Set(SceneObject& object, bool above)
{
    DrawAboveUi* component = object.GetComponent<DrawAboveUi>();
    if (component == nullptr) {
        if (!above) {
            return;
        }
        component = object.AddComponent<DrawAboveUi>();
    }
    component->SetEnabled(above);
}

void DrawAboveUi::Register(TypeRegistry& registry)
{
    registry.RegisterObject<DrawAboveUi, Component>("DrawAboveUi");
}

} // namespace Tarnwick::Engine
