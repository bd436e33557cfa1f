#pragma once

#include "engine/ui/UiLayout.h"

namespace Tarnwick::Engine {

class TypeRegistry;

// Places the UI children of its scene object by the screen's shape: `portrait` says how on a
// screen taller than wide (or square), `landscape` on one wider than tall. `Free` leaves the
// children at their own anchors; `Row` lines them up left to right and `Column` top to bottom,
// in child order, inside the object's rectangle less the padding, `spacing` apart, `alignment`
// placing a line shorter than the room. Along the line each child keeps its own length; across
// it a child is centred, and one whose anchors stretch across spans the line's breadth (plus its
// size delta). Any number of children works: a new one joins the line where it stands among its
// siblings. Padding (left, right, top, bottom) and spacing are in reference units.
//
// A top bar with its items free on a portrait phone becomes a column down the side of a
// landscape screen when its UiRect also has a landscape placement.
class ShapeLayout final : public UiLayout {
public:
    enum class Arrangement { Free, Row, Column };

    Arrangement GetPortrait() const { return _portrait; }
    void SetPortrait(Arrangement arrangement) { _portrait = arrangement; }
    Arrangement GetLandscape() const { return _landscape; }
    void SetLandscape(Arrangement arrangement) { _landscape = arrangement; }
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    const glm::vec4& GetPadding() const { return _padding; }
    void SetPadding(const glm::vec4& padding) { _padding = padding; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }

    // The arrangement for the current screen.
    Arrangement Current() const;

    bool PlacesChildren() const override { return IsEnabled() && Current() != Arrangement::Free; }
    PixelRect ChildRect(const UiRect& child, const PixelRect& area, float scale) const override;

    static void Register(TypeRegistry& registry);

private:
    Arrangement _portrait = Arrangement::Free;
    Arrangement _landscape = Arrangement::Column;
    float _spacing = 0.0f;
    glm::vec4 _padding{0.0f};
    Alignment _alignment = Alignment::Start;
};

} // namespace Tarnwick::Engine
