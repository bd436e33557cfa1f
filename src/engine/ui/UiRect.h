#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiPlacement.h"

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

class TypeRegistry;
class UiCanvas;

// Where a UI element sits, anchored to its parent's rectangle: the nearest ancestor with a
// UiRect, or the canvas (the whole screen).
//
// The anchors are fractions of the parent's rectangle (0,0 bottom left, 1,1 top right). Equal
// anchors pin a point: the element keeps `sizeDelta` as its size and sits with its `pivot` at
// that point moved by `anchoredPosition`. Apart, they stretch the element with the parent, and
// `sizeDelta` is added to the stretched size. Sizes and offsets are in the canvas's reference
// units. A parent with an enabled layout (HorizontalLayout, ShapeLayout) that places its
// children places them itself.
//
// With `useLandscape`, a landscape screen (wider than tall) takes the `landscape` placement's
// anchors, pivot, offset and size instead of the element's own: a bar along the top of a
// portrait phone can become a column at the side of a landscape one. It is read whenever the
// rectangle is, so a rotation moves the element at once.
//
// The scene object's local scale shrinks or grows the element about its pivot after that
// (pressed buttons, punch tweens), and its children with it.
//
// With `blocksPointer` the element takes a press inside its layout rectangle, so that buttons and
// scene objects (tiles) under it do not get it (see UiRaycaster); a Button always does. With
// `blocksScreen` (a modal panel) it takes every press on the screen while it is shown, wherever
// its own rectangle lies, so a panel at the side of a landscape screen still stops play.
class UiRect final : public Component {
public:
    const glm::vec2& GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const glm::vec2& anchor) { _anchorMin = anchor; }
    const glm::vec2& GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const glm::vec2& anchor) { _anchorMax = anchor; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max)
    {
        _anchorMin = min;
        _anchorMax = max;
    }
    const glm::vec2& GetPivot() const { return _pivot; }
    void SetPivot(const glm::vec2& pivot) { _pivot = pivot; }
    const glm::vec2& GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& position) { _anchoredPosition = position; }
    const glm::vec2& GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const glm::vec2& size) { _sizeDelta = size; }
    bool UsesLandscape() const { return _useLandscape; }
    const UiPlacement& GetLandscape() const { return _landscape; }
    void SetLandscape(const UiPlacement& placement)
    {
        _landscape = placement;
        _useLandscape = true;
    }
    void ClearLandscape() { _useLandscape = false; }
    // The placement in effect on the current screen: the landscape one or the element's own.
    UiPlacement GetPlacement() const;

    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
    bool BlocksScreen() const { return _blocksScreen; }
    void SetBlocksScreen(bool blocks) { _blocksScreen = blocks; }

    // On the screen, in pixels, after the local scale.
    PixelRect GetScreenRect() const;
    // Where the anchors (or the parent's layout) put it, before its own scale.
    PixelRect GetLayoutRect() const;

    // The nearest canvas at or above this element, or nullptr.
    const UiCanvas* GetCanvas() const;
    // Pixels per reference unit (1 without a canvas).
    float GetScaleFactor() const;

    static void Register(TypeRegistry& registry);

private:
    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _anchoredPosition{0.0f, 0.0f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    bool _blocksPointer = false;
    bool _blocksScreen = false;
    bool _useLandscape = false;
    UiPlacement _landscape;
};

} // namespace Tarnwick::Engine
