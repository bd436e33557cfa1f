/*
 * Fills in the settings of a row and leaves the placing to LineChildRect, which ShapeLayout uses
 * too.
 */
#include "engine/ui/HorizontalLayout.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

PixelRect HorizontalLayout::ChildRect(const UiRect& child, const PixelRect& area, float scale) const
{
    // The axis and stretchAcross are not set here and keep Line's defaults, whereas ShapeLayout
    // sets both and leaves expand alone.
    Line row;
    row.spacing = _spacing;
    row.padding = _padding;
    row.alignment = _alignment;
    row.expand = _expandWidth;
    return LineChildRect(child, area, scale, row);
}

void HorizontalLayout::Register(TypeRegistry& registry)
{
    UiLayout::Register(registry);
    registry.RegisterObject<HorizontalLayout, UiLayout>("HorizontalLayout")
        .Field("spacing", &HorizontalLayout::_spacing)
        .Field("padding", &HorizontalLayout::_padding)
        .Field("alignment", &HorizontalLayout::_alignment)
        .Field("expandWidth", &HorizontalLayout::_expandWidth);
}

} // namespace Tarnwick::Engine
