/*
 * Derives a canvas's rectangle and scale from the screen and decides which objects belong to its
 * drawing. Enabling lists the canvas in its scene and disabling takes it off again, so both need
 * the scene to be there.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Tarnwick::Engine {

// A short side of 1080 pixels over 720 units gives 1.5. A landscape reference of zero or less
// falls back to the general one; if that is not positive either, the scale is 1.
float UiCanvas::GetScaleFactor() const
{
    const float shortSide = static_cast<float>(std::min(Screen::GetWidth(), Screen::GetHeight()));
    const float units = Screen::IsLandscape() && _landscapeReferenceShortSide > 0.0f ? _landscapeReferenceShortSide
                                                                                    : _referenceShortSide;
    return units > 0.0f ? shortSide / units : 1.0f;
}

PixelRect UiCanvas::GetScreenRect() const
{
    return PixelRect{{0.0f, 0.0f}, Screen::GetSize()};
}

const UiCanvas* UiCanvas::DrawnOn(const SceneObject& object)
{
    const UiCanvas* canvas = object.GetComponent<UiCanvas>();
    return canvas != nullptr && !object.IsDestroyed() && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

// An object with a canvas of its own is left out, even if that canvas is disabled, as only its
// presence is tested; root lifts this for the tree's top object.
bool UiCanvas::DrawsInTree(const SceneObject& object, bool root)
{
    return object.IsActiveSelf() && !object.IsDestroyed() && (root || object.GetComponent<UiCanvas>() == nullptr);
}

void UiCanvas::OnEnable()
{
    GetScene()->ListEnabled(*this);
}

void UiCanvas::OnDisable()
{
    GetScene()->UnlistEnabled(*this);
}

void UiCanvas::Register(TypeRegistry& registry)
{
    registry.RegisterObject<UiCanvas, Component>("UiCanvas")
        .Field("referenceShortSide", &UiCanvas::_referenceShortSide)
        .Field("landscapeReferenceShortSide", &UiCanvas::_landscapeReferenceShortSide)
        .Field("sortingOrder", &UiCanvas::_sortingOrder);
}

} // namespace Tarnwick::Engine
