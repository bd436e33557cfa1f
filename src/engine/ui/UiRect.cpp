#include "engine/ui/UiRect.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/UiCanvas.h"

namespace Tarnwick::Engine {

const UiCanvas* UiRect::GetCanvas() const
{
    for (const Transform* at = &GetTransform(); at != nullptr; at = at->GetParent()) {
        if (const UiCanvas* canvas = at->GetSceneObject().GetComponent<UiCanvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

float UiRect::GetScaleFactor() const
{
    const UiCanvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->GetScaleFactor() : 1.0f;
}

PixelRect UiRect::GetLayoutRect() const
{
    const float scale = GetScaleFactor();
    PixelRect parent{{0.0f, 0.0f}, Screen::GetSize()};
    for (const Transform* at = GetTransform().GetParent(); at != nullptr; at = at->GetParent()) {
        const SceneObject& object = at->GetSceneObject();
        if (const UiRect* rect = object.GetComponent<UiRect>()) {
            parent = rect->GetScreenRect();
            const HorizontalLayout* layout = object.GetComponent<HorizontalLayout>();
            if (layout != nullptr && layout->IsEnabled() && at == GetTransform().GetParent()) {
                return layout->ChildRect(*this, parent, scale);
            }
            break;
        }
        if (const UiCanvas* canvas = object.GetComponent<UiCanvas>()) {
            parent = canvas->GetScreenRect();
            break;
        }
    }
    const glm::vec2 low = parent.min + parent.size * _anchorMin;
    const glm::vec2 high = parent.min + parent.size * _anchorMax;
    const glm::vec2 size = (high - low) + _sizeDelta * scale;
    const glm::vec2 pivotPoint = low + (high - low) * _pivot + _anchoredPosition * scale;
    return PixelRect{pivotPoint - size * _pivot, size};
}

PixelRect UiRect::GetScreenRect() const
{
    PixelRect rect = GetLayoutRect();
    const glm::vec2 scale(GetTransform().GetLocalScale());
    if (scale != glm::vec2(1.0f)) {
        const glm::vec2 pivotPoint = rect.min + rect.size * _pivot;
        rect.size *= scale;
        rect.min = pivotPoint - rect.size * _pivot;
    }
    return rect;
}

void UiRect::Register(TypeRegistry& registry)
{
    registry.RegisterObject<UiRect, Component>("UiRect")
        .Field("anchorMin", &UiRect::_anchorMin)
        .Field("anchorMax", &UiRect::_anchorMax)
        .Field("pivot", &UiRect::_pivot)
        .Field("anchoredPosition", &UiRect::_anchoredPosition)
        .Field("sizeDelta", &UiRect::_sizeDelta)
        .Field("blocksPointer", &UiRect::_blocksPointer);
}

} // namespace Tarnwick::Engine
