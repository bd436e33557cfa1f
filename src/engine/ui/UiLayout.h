#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PixelRect.h"

#include <glm/vec4.hpp>

namespace Tarnwick::Engine {

class TypeRegistry;
class UiRect;

// The base of the components that place the UI children of their scene object (the active ones
// with a UiRect, in child order) instead of the children's own anchors. A child asks its parent's
// layout for its rectangle whenever its rectangle is read, so nothing is kept between frames.
class UiLayout : public Component {
public:
    enum class Alignment { Start, Center, End };

    // Whether it places its children on the current screen (it is enabled, and for a layout that
    // depends on the screen's shape, the shape asks for it).
    virtual bool PlacesChildren() const = 0;
    // The rectangle of `child` (one of the placed children) inside `area`, the layout object's
    // rectangle, with `scale` pixels per reference unit.
    virtual PixelRect ChildRect(const UiRect& child, const PixelRect& area, float scale) const = 0;

    static void Register(TypeRegistry& registry);

protected:
    // How a row or a column is filled. Padding (left, right, top, bottom) and spacing are in
    // reference units. Along the line each child keeps its own length, or with `expand` the
    // line's length is shared out equally; `alignment` puts a line shorter than the room at its
    // start (left, or top for a column), centre or end. Across the line a child keeps its own size
    // and is centred, or with `stretchAcross` a child whose anchors stretch across spans the room
    // (plus its own size delta, as anchored elements do).
    struct Line {
        int axis = 0; // 0: a row, left to right; 1: a column, top to bottom
        float spacing = 0.0f;
        glm::vec4 padding{0.0f};
        Alignment alignment = Alignment::Center;
        bool expand = false;
        bool stretchAcross = false;
    };

    PixelRect LineChildRect(const UiRect& child, const PixelRect& area, float scale, const Line& line) const;
    static void RegisterAlignment(TypeRegistry& registry);
};

} // namespace Tarnwick::Engine
