#include "engine/render/DrawAboveUi.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

bool DrawAboveUi::Applies(const SceneObject& object)
{
    // Asked for every renderer each frame: with nothing marked (most frames) it is one look at the
    // scene's list; otherwise a walk up the parents comparing transforms, no component lookups.
    const Scene* scene = object.GetScene();
    const std::vector<Component*>& marks = scene != nullptr ? scene->Enabled<DrawAboveUi>() : NoMarks();
    if (marks.empty()) {
        return false;
    }
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
        for (const Component* mark : marks) {
            if (&mark->GetTransform() == at) {
                return true;
            }
        }
    }
    return false;
}

const std::vector<Component*>& DrawAboveUi::NoMarks()
{
    static const std::vector<Component*> none;
    return none;
}

void DrawAboveUi::OnEnable()
{
    GetScene()->ListEnabled(*this);
}

void DrawAboveUi::OnDisable()
{
    GetScene()->UnlistEnabled(*this);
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
