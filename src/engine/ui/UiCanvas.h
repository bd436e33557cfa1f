#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PixelRect.h"

namespace Tarnwick::Engine {

class SceneObject;
class TypeRegistry;

// The root of a screen-space UI: its scene object's children are laid out over the whole screen
// and drawn on top of the 3D view, canvases in increasing sorting order.
//
// UI sizes are in reference units, where the screen's shorter side measures
// `referenceShortSide` (1080 by default: a 1080 x 1920 portrait phone). The scale factor turns
// them into pixels, so the UI keeps its proportions on every density and both orientations: a
// portrait phone of 9:16 or 9:21 and a landscape window alike, with anchors keeping elements at
// the edges they belong to. A landscape screen's short side is its height, where a portrait UI
// has far more room: `landscapeReferenceShortSide` (0: the same as `referenceShortSide`) lets
// the height of a landscape screen measure more units, so that what is laid out for a portrait
// phone's length still fits.
class UiCanvas final : public Component {
public:
    float GetReferenceShortSide() const { return _referenceShortSide; }
    void SetReferenceShortSide(float units) { _referenceShortSide = units; }
    float GetLandscapeReferenceShortSide() const { return _landscapeReferenceShortSide; }
    void SetLandscapeReferenceShortSide(float units) { _landscapeReferenceShortSide = units; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Pixels per reference unit for the current screen size.
    float GetScaleFactor() const;
    // The whole screen.
    PixelRect GetScreenRect() const;

    // The canvas on `object` when it is drawn (live, active and enabled), or nullptr.
    static const UiCanvas* DrawnOn(const SceneObject& object);
    // Whether `object` is drawn as part of the canvas tree it belongs to: it is live and active
    // itself, and is not a nested canvas (which draws on its own); `root` is the canvas's object.
    static bool DrawsInTree(const SceneObject& object, bool root);

    static void Register(TypeRegistry& registry);

protected:
    // Enabled canvases are listed in their scene, where the UI draw list finds them.
    void OnEnable() override;
    void OnDisable() override;

private:
    float _referenceShortSide = 1080.0f;
    float _landscapeReferenceShortSide = 0.0f;
    int _sortingOrder = 0;
};

} // namespace Tarnwick::Engine
