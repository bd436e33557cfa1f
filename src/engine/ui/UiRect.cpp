/*
 * Computes an element's rectangle on demand from its ancestors. GetLayoutRect asks the nearest
 * ancestor with a UiRect for its screen rectangle, which in turn asks its own ancestor, until a
 * canvas or the whole screen ends the chain. GetScreenRect then applies the local scale, so a
 * parent's scale reaches its children through the rectangle they are anchored to. Nothing is
 * cached, so each read costs a walk up the tree.
 */
#include "engine/ui/UiRect.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayout.h"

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

UiPlacement UiRect::GetPlacement() const
{
    if (_useLandscape && Screen::IsLandscape()) {
        return _landscape;
    }
    return UiPlacement{_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta};
}

PixelRect UiRect::GetLayoutRect() const
{
    const float scale = GetScaleFactor();
    PixelRect parent{{0.0f, 0.0f}, Screen::GetSize()};
    for (const Transform* at = GetTransform().GetParent(); at != nullptr; at = at->GetParent()) {
        const SceneObject& object = at->GetSceneObject();
        if (const UiRect* rect = object.GetComponent<UiRect>()) {
            parent = rect->GetScreenRect();
            const UiLayout* layout = object.GetComponent<UiLayout>();
            // Only the direct parent's layout places this element; under an object without a
            // UiRect in between, its own anchors apply.
            if (layout != nullptr && at == GetTransform().GetParent() && layout->PlacesChildren()) {
                return layout->ChildRect(*this, parent, scale);
            }
            break;
        }
        if (const UiCanvas* canvas = object.GetComponent<UiCanvas>()) {
            parent = canvas->GetScreenRect();
            break;
        }
    }
    const UiPlacement placement = GetPlacement();
    const glm::vec2 low = parent.min + parent.size * placement.anchorMin;
    const glm::vec2 high = parent.min + parent.size * placement.anchorMax;
    // With a parent 400 wide starting at 0, anchors 0 and 1, a size delta of -40 and a scale of 2,
    // the size is 400 - 80 = 320. A pivot of 0.5 falls at 200, so the element starts at 40.
    const glm::vec2 size = (high - low) + placement.sizeDelta * scale;
    const glm::vec2 pivotPoint = low + (high - low) * placement.pivot + placement.anchoredPosition * scale;
    return PixelRect{pivotPoint - size * placement.pivot, size};
}

PixelRect UiRect::GetScreenRect() const
{
    PixelRect rect = GetLayoutRect();
    const glm::vec2 scale(GetTransform().GetLocalScale());
    if (scale != glm::vec2(1.0f)) {
        const glm::vec2 pivot = GetPlacement().pivot;
        // The pivot point stays where it is: a rectangle from 100 with size 200, pivot 0.5 and
        // scale 0.5 becomes size 100 starting at 150.
        const glm::vec2 pivotPoint = rect.min + rect.size * pivot;
        rect.size *= scale;
        rect.min = pivotPoint - rect.size * pivot;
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
        .Field("blocksPointer", &UiRect::_blocksPointer)
        .Field("blocksScreen", &UiRect::_blocksScreen)
        .Field("useLandscape", &UiRect::_useLandscape)
        .Field("landscape", &UiRect::_landscape);
}

} // namespace Tarnwick::Engine
